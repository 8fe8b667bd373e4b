// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fast path's kernels, compiled for every instruction set of the
// architecture (Lanes.cpp) and run on the one in use: the best this
// processor has, or the one forced. Internal to the fast path.

#include "Eleccion.h"
#include "Grises.h"
#include "Preparado.h"

#include <algorithm>
#include <cstdint>

namespace campo {

// What the instruction set in use offers (see Eleccion.h).
Capacidades capacidades();

// One column's padded rows (filasPad, a multiple of twice lanesDouble()):
// its exact sums (out), or its winners (out) with the sum of all pulls
// (control: finite exactly when every pull is; left at 0 by the
// approximate winners, which need no check), by the kernels e chose.
void sumasColumna(const Preparado &p, const Eleccion &e, const double *dx2, float *out);
void ganadoresColumna(const Preparado &p, const Eleccion &e, const double *dx2, std::int32_t *out,
                      float *control);
// Exact sums at scattered points (xs[i], ys[i]), singles widened, for a count
// of points that is a multiple of lanesDouble().
void sumasPuntos(const Preparado &p, const Eleccion &e, const double *xs, const double *ys, int puntos,
                 float *out);
// Sums over the stars of approximate pulls in singles, within the set's
// errorSumasAproximadas of the exact ones (needs prepararSumasAproximadas,
// an aproximable table and a set that has them), of the columns c0 .. c0 +
// cuantas - 1, out column by column with a stride of filasPad; juntas
// columns side by side (4 or 1), which gives the very same bits. Only the
// rows desde .. hasta - 1 (multiples of kSinglesMapa; hasta -1: filasPad)
// where asked. Refinadas: within the set's errorSumasRefinadas instead.
void sumasAproximadas(const Preparado &p, int c0, int cuantas, float *out, int juntas = 4, int desde = 0,
                      int hasta = -1, bool refinadas = false);
// For groups of four columns g0 .. g0 + grupos - 1 of a grid of columnas
// and each of the blocks of kAltoBloqueMapa rows, approximate sums at each
// star's nearest and farthest point of the block, within the set's bound of
// no sum (U) larger and no sum (L) smaller than every exact sum of the block:
// out group by group, bloquesMapaPad blocks each.
void cotasBloquesMapa(const Preparado &p, int columnas, int g0, int grupos, float *U, float *L);
// Every level from here up plots white.
inline constexpr int kNivelBlanco = 255;
// The level of one bound s of a map's sum against the scale maximo, minimo:
// nivelGrisSinError's, kNivelBlanco for every white one, -1 where a step
// is not finite.
inline int nivelCota(double s, float maximo, float minimo)
{
    const int g = Herramienta::nivelGrisSinError(s, maximo, minimo);
    return g < 0 ? -1 : std::min(g, kNivelBlanco);
}
// The bounds a * abajo and a * arriba (abajo <= arriba) of a map's sums a
// against the scale maximo, minimo; and, found once from the plain steps,
// the sums whose bounds both give white (from blancoDesde to blancoHasta)
// and both 0 (negroDesde to negroHasta), NaN where there are none, so that
// runs of them need no division.
struct EscalaCotas
{
    double abajo, arriba;
    float maximo, minimo;
    float blancoDesde, blancoHasta, negroDesde, negroHasta;
};
EscalaCotas escalaCotas(double abajo, double arriba, float maximo, float minimo);
// For each i, the grey level (nivelGrisSinError, 255 for every white one)
// that both bounds of a[i] give; -1 where they give two levels or a step
// is not finite at one. For sums with 1500 s >= minimo.
void nivelesDeCotas(const float *a, int n, const EscalaCotas &e, std::int16_t *out);
// The smallest and largest of v[0 .. n - 1] (n > 0, no NaN among them).
void extremos(const float *v, int n, float *menor, float *mayor);

// |single(v - fijo)|^2 for a run of coordinates v (the sign of a difference
// does not change its rounding); false if one overflowed the singles.
bool cuadrados(const float *varios, int n, float fijo, double *destino);
// For prepararPoda: the smallest and largest dy2f of each block of alto
// rows, star by star, at bloque * nPad + k.
void cotasPoda(const Preparado &p, int alto, float *menores, float *mayores);
// Doubles in one vector of the instruction set in use.
int lanesDouble();

} // namespace campo
