// SPDX-License-Identifier: GPL-3.0-or-later
// Writes surface/GlifosEjes.cpp: the masks of every text the axes can print,
// drawn once by the toolkit as the window's font has them.
//   generar_glifos > surface/GlifosEjes.cpp
// Refuses (status 1) a glyph with partial coverage: the engine sets whole
// pixels, as the toolkit does for an aliased font.
#include "GlifosEjes.h"
#include "Herramienta.h"
#include "Superficie.h"
#include "TextoNumero.h"
#include "TextoQt.h"

#include <QGuiApplication>
#include <cstdio>
#include <set>
#include <string>

int main(int argc, char *argv[])
{
    char plataforma[] = "-platform";
    char offscreen[] = "offscreen";
    int n = 3;
    char *args[] = {argv[0], plataforma, offscreen, nullptr};
    (void)argc;
    QGuiApplication app(n, args);

    std::set<std::string> textos;
    for (float v : Herramienta::marcasEjes(Superficie().Width()))
        textos.insert(textoPrint(v));

    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n"
                "// Made by herramientas/generar_glifos; do not edit.\n"
                "#include \"GlifosEjes.h\"\n\nnamespace {\n\n");
    std::string tabla;
    int i = 0;
    constexpr int kLado = 64, kMargen = 16;
    const QRgb fondo = qRgb(0, 0, 0), tinta = qRgb(255, 255, 255);
    for (const std::string &t : textos) {
        QImage img(kLado, kLado, QImage::Format_RGB32);
        img.fill(fondo);
        escribirConQt(img, kMargen, kMargen, QString::fromStdString(t), kPuntosGlifos, tinta);
        int x0 = kLado, y0 = kLado, x1 = -1, y1 = -1;
        for (int y = 0; y < kLado; ++y)
            for (int x = 0; x < kLado; ++x) {
                const QRgb p = img.pixel(x, y) & 0xFFFFFF;
                if (p != (fondo & 0xFFFFFF) && p != (tinta & 0xFFFFFF)) {
                    std::fprintf(stderr, "generar_glifos: «%s» has partial coverage\n", t.c_str());
                    return 1;
                }
                if (p != (fondo & 0xFFFFFF)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        std::printf("constexpr const char *kFilas%d[] = {\n", i);
        for (int y = y0; y <= y1; ++y) {
            std::string fila;
            for (int x = x0; x <= x1; ++x)
                fila += (img.pixel(x, y) & 0xFFFFFF) == (fondo & 0xFFFFFF) ? '.' : '#';
            std::printf("    \"%s\",\n", fila.c_str());
        }
        std::printf("};\n");
        tabla += "    {\"" + t + "\", " + std::to_string(x0 - kMargen) + ", " + std::to_string(y0 - kMargen) +
                 ", kFilas" + std::to_string(i) + ", " + std::to_string(y1 - y0 + 1) + "},\n";
        ++i;
    }
    std::printf("\n} // namespace\n\nconst Glifo kGlifosEjes[] = {\n%s};\n\n"
                "const std::size_t kCuantosGlifos = sizeof kGlifosEjes / sizeof kGlifosEjes[0];\n",
                tabla.c_str());
    return 0;
}
