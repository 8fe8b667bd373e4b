// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Campo.h"
#include "GrisesRapidos.h"

#include <cstdint>

class IndicadorProgreso;
class Superficie;
class TablaEstrellas;

namespace Herramienta {

class Adelanto;

// Progress maximum of the map on the laid-out surface (its grid step
// kPasoMapa): 251 columns x 203 rows. The buffers hold one entry more than
// that grid.
inline constexpr std::int32_t kPuntosMapa = 50953;
inline constexpr int kCapacidadMapa = 50954;

// Where the map's pull is strongest and weakest: the grid points with the
// largest and the smallest sum (the first in storage order on a tie).
struct ExtremosMapa
{
    bool hay = false; // no stars, no pull anywhere
    float xMayor = 0, yMayor = 0, sumaMayor = 0;
    float xMenor = 0, yMenor = 0, sumaMenor = 0;
};

// Clears the surface to white and paints the grey intensity map of the
// unzoomed view, reporting progress after every grid point. Where the caller
// asks, it tells where the pull is strongest and weakest (found on the way:
// every path knows those sums exactly). On the fast path, the map drawn
// ahead for this field and view (see Adelanto) is taken where there is one.
void MapaGravitatorio(Superficie &espacio, const TablaEstrellas &estrellas, std::int32_t &contador,
                      IndicadorProgreso &indicador, Camino camino = Camino::Rapido,
                      ExtremosMapa *extremos = nullptr, Adelanto *adelanto = nullptr);

// The map's level at every point of the grid, its columns reported done in
// order (alListo(desde, hasta), where given) and, where asked, where its
// largest and smallest sums lie.
void nivelesMapa(Camino camino, const Rejilla &rejilla, const Astros &astros, std::int16_t *grises,
                 const ColumnasListas &alListo, ExtremosRejilla *donde);
// The map's picture from its levels, on a surface just cleared to white.
void dibujarMapa(Superficie &espacio, const Rejilla &rejilla, const std::int16_t *grises);

} // namespace Herramienta
