// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Campo.h"

#include <cstdint>

class IndicadorProgreso;
class Superficie;
class TablaEstrellas;

namespace Herramienta {

// Progress maximum of the map on the laid-out surface (its grid step
// kPasoMapa): 251 columns x 203 rows. The buffers hold one entry more than
// that grid.
inline constexpr std::int32_t kPuntosMapa = 50953;
inline constexpr int kCapacidadMapa = 50954;

// Clears the surface to white and paints the grey intensity map of the
// unzoomed view, reporting progress after every grid point.
void MapaGravitatorio(Superficie &espacio, const TablaEstrellas &estrellas, std::int32_t &contador,
                      IndicadorProgreso &indicador, Camino camino = Camino::Rapido);

} // namespace Herramienta
