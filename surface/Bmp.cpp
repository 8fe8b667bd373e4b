// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bmp.h"

#include <cstdint>

namespace {

// BMP fields are little-endian: low byte first.
void poner16(std::string &s, std::uint16_t v)
{
    s += char(v & 0xFF);
    s += char(v >> 8);
}

void poner32(std::string &s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += char(v >> (8 * i) & 0xFF);
}

} // namespace

std::string codificarBmp(const Imagen &imagen, int puntosPorMetro)
{
    constexpr std::uint32_t kCabeceras = 14 + 40;
    // Each row is rounded up to a multiple of 4 bytes. A width of 5 gives 15 bytes, and (15 + 3) &
    // ~3 = 16.
    const std::uint32_t porLinea = (std::uint32_t(imagen.ancho) * 3 + 3) & ~3u;
    const std::uint32_t datos = porLinea * std::uint32_t(imagen.alto);
    std::string s;
    s.reserve(kCabeceras + datos);
    // The file header, then the 40-byte information header.
    s += "BM";
    poner32(s, kCabeceras + datos);
    poner32(s, 0);
    // The pixels start right after both headers, 54 bytes in.
    poner32(s, kCabeceras);
    poner32(s, 40);
    poner32(s, std::uint32_t(imagen.ancho));
    // A positive height means rows are stored bottom-up, which is why the loop starts at the last
    // row.
    poner32(s, std::uint32_t(imagen.alto));
    poner16(s, 1);  // planes
    poner16(s, 24); // bits a pixel
    poner32(s, 0);  // no compression
    poner32(s, datos);
    poner32(s, std::uint32_t(puntosPorMetro));
    poner32(s, std::uint32_t(puntosPorMetro));
    poner32(s, 0); // colours used
    poner32(s, 0); // colours that matter
    for (int y = imagen.alto - 1; y >= 0; --y) {
        const Color *linea = imagen.linea(y);
        for (int x = 0; x < imagen.ancho; ++x) {
            // Each pixel is stored in blue, green, red order.
            s += char(azulDe(linea[x]));
            s += char(verdeDe(linea[x]));
            s += char(rojoDe(linea[x]));
        }
        // This pads the row: 16 − 15 = 1 zero byte for width 5.
        s.append(porLinea - std::uint32_t(imagen.ancho) * 3, '\0');
    }
    return s;
}
