// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact sums of the map at scattered points of its grid, for the fast
// levels (GrisesRapidos): the points whose bounds cannot tell their level.

#include "Eleccion.h"
#include "Preparado.h"
#include "Rejilla.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace campo {

// Points of the grid, in storage order (column by column).
struct Puntos
{
    std::vector<std::int32_t> columnas, filas;
    void poner(int c, int r)
    {
        columnas.push_back(c);
        filas.push_back(r);
    }
    std::size_t size() const { return columnas.size(); }
};

// The exact sums of the points, over all cores: a column with many of them
// whole, the rest point by point.
std::vector<float> sumasExactas(const Preparado &p, const Eleccion &e, const Rejilla &rejilla, const Puntos &puntos);

} // namespace campo
