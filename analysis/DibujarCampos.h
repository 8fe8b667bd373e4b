// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MapaGravitatorio.h"

#include <cstdint>

namespace Herramienta {

// Progress maximum of the field regions on the laid-out surface (their grid
// step kPasoCampos): 126 columns x 102 rows.
inline constexpr std::int32_t kPuntosCampos = 12852;

// How the grid was shared out: how many stars pull hardest somewhere, and
// the star that does so at the most points (the lower index on a tie).
struct ResumenCampos
{
    int puntos = 0;      // of the grid
    int estrellas = 0;   // with a region
    int mayor = -1;      // star index; -1 without stars
    int puntosMayor = 0; // of its region
};

// Paints every point of the 50-unit grid in the palette colour of the star
// that pulls hardest there, over whatever the surface shows, reporting
// progress after every point. Without stars no point has a winner and
// nothing is painted; the progress still runs. On the fast path, the
// winners worked out ahead for this field (see Adelanto) are taken where
// there are any.
void DibujarCampos(Superficie &espacio, const TablaEstrellas &estrellas, std::int32_t &contador,
                   IndicadorProgreso &indicador, Camino camino = Camino::Rapido,
                   ResumenCampos *resumen = nullptr, Adelanto *adelanto = nullptr);

} // namespace Herramienta
