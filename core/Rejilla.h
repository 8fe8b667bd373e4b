// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The drawing surface's outer size as laid out, in twips: it fixes the grids
// of the map and the regions in world coordinates (the surface names it too).
inline constexpr float kAnchoTwipsCampo = 6255;
inline constexpr float kAltoTwipsCampo = 5055;

namespace Herramienta {
// The grid steps of the gravitational map and of the field regions.
inline constexpr float kPasoMapa = 25;
inline constexpr float kPasoCampos = 50;
} // namespace Herramienta

// A grid of world points fixed by the surface's outer size W x H: columns x
// from -W/2 while x <= W/2, rows y from H/2 while y >= -H/2, both in single
// precision steps of `paso`. Points are stored column by column, each column
// top to bottom: index = rows * column + row.
struct Rejilla
{
    std::vector<float> xs;
    std::vector<float> ys;

    static Rejilla crear(float W, float H, float paso);
    // The grid of the laid-out surface.
    static Rejilla delCampo(float paso) { return crear(kAnchoTwipsCampo, kAltoTwipsCampo, paso); }

    int columnas() const { return int(xs.size()); }
    int filas() const { return int(ys.size()); }
    int puntos() const { return columnas() * filas(); }
};

// Star data as both analyses read them: positions and mass in single
// precision, the palette colour, in table order.
struct Astros
{
    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> m;
    std::vector<short> color;

    int cuenta() const { return int(x.size()); }
};

