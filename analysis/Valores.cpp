// SPDX-License-Identifier: GPL-3.0-or-later
#include "Valores.h"

#include "DibujarCampos.h"
#include "Grises.h"
#include "MapaGravitatorio.h"
#include "NumeroC.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <algorithm>
#include <cstring>

// The files' numbers are laid down as they lie in memory, in the order
// their format takes.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a little-endian processor");

namespace {

// Export grids come from a freshly made surface rather than any window, so their points depend
// only on the step.
Rejilla rejillaDelCampo(float paso)
{
    const Superficie s; // the laid-out surface's outer size fixes the grids
    return Rejilla::crear(s.Width(), s.Height(), paso);
}

// Appends the object's n bytes exactly as they lie in memory; the static_assert above makes them
// little-endian, as the descriptors' '<' states.
void ponerLE(std::string &s, const void *p, std::size_t n)
{
    s.append(static_cast<const char *>(p), n);
}

// A NumPy file of records: the header dictionary, padded so that the data
// start on a multiple of 64 bytes, then the records.
std::string npy(const std::string &descr, std::size_t filas, const std::string &datos)
{
    // A Python dictionary literal describing a one-dimensional array of filas packed records of
    // the given fields.
    std::string cabecera = "{'descr': [" + descr + "], 'fortran_order': False, 'shape': (" +
                           std::to_string(filas) + ",), }";
    // Everything before the data: 6 magic bytes, 2 version bytes, 2 length bytes, the dictionary
    // and its closing newline. For a 100-character dictionary the total is 111, so 17 spaces bring
    // it to 128.
    const std::size_t total = 10 + cabecera.size() + 1;
    cabecera.append((64 - total % 64) % 64, ' ');
    cabecera += '\n';
    std::string s("\x93NUMPY\x01\x00", 8);
    // The length counts the padded dictionary with its newline and is written low byte first, in
    // the two bytes version 1.0 gives it.
    const auto largo = static_cast<std::uint16_t>(cabecera.size());
    s += char(largo & 0xFF);
    s += char(largo >> 8);
    return s + cabecera + datos;
}

} // namespace

ValoresMapa valoresMapa(const TablaEstrellas &estrellas, Camino camino)
{
    ValoresMapa v;
    v.rejilla = rejillaDelCampo(Herramienta::kPasoMapa);
    const Astros astros = leerAstros(estrellas);
    // Zero-filled to one sum per grid point before sums writes into it.
    v.tirones.assign(std::size_t(v.rejilla.puntos()), 0.0f);
    sumas(camino, v.rejilla, astros, v.tirones.data());
    // The map's levels against its extremes: the largest sum, and the
    // smallest from 1 down (as the map has it); without stars, all white.
    std::vector<std::int16_t> niveles(v.tirones.size(), 255);
    if (astros.cuenta() > 0) {
        float maximo = 0, minimo = 1;
        for (float s : v.tirones) {
            if (s > maximo)
                maximo = s;
            if (s < minimo)
                minimo = s;
        }
        Herramienta::nivelesGris(v.tirones.data(), v.rejilla.puntos(), maximo, minimo, niveles.data());
    }
    v.grises.resize(niveles.size());
    for (std::size_t i = 0; i < niveles.size(); ++i)
        v.grises[i] = std::uint8_t(std::clamp<int>(niveles[i], 0, 255));
    return v;
}

ValoresCampos valoresCampos(const TablaEstrellas &estrellas, Camino camino)
{
    ValoresCampos v;
    v.rejilla = rejillaDelCampo(Herramienta::kPasoCampos);
    // Every point starts at -1, the mark for no winning star.
    v.estrellas.assign(std::size_t(v.rejilla.puntos()), -1);
    ganadores(camino, v.rejilla, leerAstros(estrellas), v.estrellas.data());
    return v;
}

std::string csvValores(const ValoresMapa &v)
{
    std::string s = "x,y,tiron,gris\n";
    const Rejilla &r = v.rejilla;
    // i runs through the points in storage order, i = c * filas + f: with 203 rows, the first
    // point of column 1 is 203.
    for (int c = 0, i = 0; c < r.columnas(); ++c)
        for (int f = 0; f < r.filas(); ++f, ++i)
            s += textoExacto(r.xs[std::size_t(c)]) + ',' + textoExacto(r.ys[std::size_t(f)]) + ',' +
                 textoExacto(v.tirones[std::size_t(i)]) + ',' + std::to_string(v.grises[std::size_t(i)]) + '\n';
    return s;
}

std::string csvValores(const ValoresCampos &v)
{
    std::string s = "x,y,estrella\n";
    const Rejilla &r = v.rejilla;
    for (int c = 0, i = 0; c < r.columnas(); ++c)
        for (int f = 0; f < r.filas(); ++f, ++i)
            s += textoExacto(r.xs[std::size_t(c)]) + ',' + textoExacto(r.ys[std::size_t(f)]) + ',' +
                 std::to_string(v.estrellas[std::size_t(i)]) + '\n';
    return s;
}

// Each record is 13 packed bytes, three singles and the grey byte, with no alignment padding, in
// the descriptor's field order.
std::string npyValores(const ValoresMapa &v)
{
    std::string datos;
    const Rejilla &r = v.rejilla;
    for (int c = 0, i = 0; c < r.columnas(); ++c)
        for (int f = 0; f < r.filas(); ++f, ++i) {
            ponerLE(datos, &r.xs[std::size_t(c)], 4);
            ponerLE(datos, &r.ys[std::size_t(f)], 4);
            ponerLE(datos, &v.tirones[std::size_t(i)], 4);
            ponerLE(datos, &v.grises[std::size_t(i)], 1);
        }
    return npy("('x', '<f4'), ('y', '<f4'), ('tiron', '<f4'), ('gris', '|u1')", std::size_t(r.puntos()), datos);
}

std::string npyValores(const ValoresCampos &v)
{
    std::string datos;
    const Rejilla &r = v.rejilla;
    for (int c = 0, i = 0; c < r.columnas(); ++c)
        for (int f = 0; f < r.filas(); ++f, ++i) {
            // The index is narrowed to the 16-bit field; -1, no winner, stays -1.
            const auto estrella = static_cast<std::int16_t>(v.estrellas[std::size_t(i)]);
            ponerLE(datos, &r.xs[std::size_t(c)], 4);
            ponerLE(datos, &r.ys[std::size_t(f)], 4);
            ponerLE(datos, &estrella, 2);
        }
    // Each record is 10 packed bytes: two singles and the star index.
    return npy("('x', '<f4'), ('y', '<f4'), ('estrella', '<i2')", std::size_t(r.puntos()), datos);
}
