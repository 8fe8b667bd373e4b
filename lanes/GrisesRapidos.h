// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Campo.h"

#include <cstddef>
#include <cstdint>

// The map's grey levels by the fast path, without every sum worked out
// exactly: the same levels (and the same progress) as nivelesGris on the
// exact sums, against the exact largest and smallest sums, except that the
// levels of 255 and over, which all plot white, come as 255.
//
// The sums of each block of points (four columns by kAltoBloqueMapa rows)
// are first bounded as a whole, by approximate sums at each star's nearest
// and farthest point of the block (made once for the tables). Only the
// blocks that may hold the largest sum (or, where asked, the smallest) get
// each point's approximate sum before the scale is known; the extremes come
// from the exact sums of the few points whose bounds reach them. Then a
// block whose every sum is white at its bound is white, and the others get
// each point's approximate sum, group by group (alListo(c0, c1) for a
// group's columns as it is done, in order, as for the sums): a point whose
// bounds give one level has it (the level is monotonic in the sum), and only
// the others, near a change of level below white, get their exact sums.
//
// Returns false, having called nothing, where the table lies outside the
// range the bounds are proven for, or the instruction set in use has no
// approximate pulls: the caller then takes the exact sums.
//
// Where the largest and the smallest exact sums lie (the first point in
// storage order on a tie) comes with them: the points that may hold either
// are summed exactly anyway.
struct ExtremosRejilla
{
    std::size_t mayor = 0, menor = 0; // point indices
    float sumaMayor = 0, sumaMenor = 0;

    // Takes in point j's sum s, the points coming in storage order (the
    // first one taken sets both).
    void anotar(bool primero, std::size_t j, float s)
    {
        if (primero || s > sumaMayor)
            mayor = j, sumaMayor = s;
        if (primero || s < sumaMenor)
            menor = j, sumaMenor = s;
    }
};
// Columns desde .. hasta - 1 are done (reported at once: a report costs more
// than a column's sums where most are not needed).
using ColumnasListas = std::function<void(int desde, int hasta)>;
bool grisesRapidos(const Rejilla &rejilla, const Astros &astros, std::int16_t *grises,
                   const ColumnasListas &alListo, ExtremosRejilla *donde = nullptr);
