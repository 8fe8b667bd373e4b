// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// A picture of 32-bit RGB pixels, row by row from the top, each row from the
// left, with no gap between rows: as it lies in memory, so that a toolkit can
// show or save it over the same bytes.
struct Imagen
{
    int ancho = 0;
    int alto = 0;
    std::vector<Color> pixeles;

    Imagen() = default;
    Imagen(int w, int h, Color fondo) : ancho(w), alto(h), pixeles(std::size_t(w) * std::size_t(h), fondo) {}

    bool contiene(int x, int y) const { return x >= 0 && y >= 0 && x < ancho && y < alto; }
    Color pixel(int x, int y) const { return pixeles[std::size_t(y) * std::size_t(ancho) + std::size_t(x)]; }
    void ponerPixel(int x, int y, Color c) { pixeles[std::size_t(y) * std::size_t(ancho) + std::size_t(x)] = c; }
    Color *linea(int y) { return pixeles.data() + std::size_t(y) * std::size_t(ancho); }
    const Color *linea(int y) const { return pixeles.data() + std::size_t(y) * std::size_t(ancho); }
    std::size_t bytesPorLinea() const { return std::size_t(ancho) * sizeof(Color); }
    void llenar(Color c) { std::fill(pixeles.begin(), pixeles.end(), c); }

    bool operator==(const Imagen &) const = default;
};
