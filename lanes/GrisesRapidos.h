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
// Each point's sum is first bounded by approximate pulls in singles, column
// by column (alListo(c) as each column is done, as for the sums). The
// extremes come from the exact sums of the few points whose bounds reach
// them; a point whose bounds give one level has it (the level is monotonic
// in the sum), and only the others, near a change of level below white,
// get their exact sums.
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
bool grisesRapidos(const Rejilla &rejilla, const Astros &astros, std::int16_t *grises, const AlListo &alListo,
                   ExtremosRejilla *donde = nullptr);
