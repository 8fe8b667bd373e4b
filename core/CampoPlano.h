// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rejilla.h"

#include <cstdint>

// The plain path of both analyses, the reference every faster one is held
// to: one point at a time, stars in table order, through Distancia and
// Intensidad as the law gives them.

// One column: the rows of column c, top to bottom, into out[0..filas-1]:
// the sum over the stars of their pulls, rounded to single after every
// addition; the index of the star with the greatest pull (the lower index
// on a tie, compared in single precision), -1 where there is none.
void sumasPlanoColumna(const Rejilla &rejilla, const Astros &astros, int c, float *out);
void ganadoresPlanoColumna(const Rejilla &rejilla, const Astros &astros, int c, std::int32_t *out);

// At one point (x, y): the sum of the pulls with the very steps of the map,
// and the star that pulls hardest as the regions decide. A distance of 0
// raises the run-time error.
float sumaEnPunto(float x, float y, const Astros &astros);
std::int32_t ganadorEnPunto(float x, float y, const Astros &astros);
