// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace Herramienta {

// The raw grey level of a scaled sum a against the run's maximum b and
// minimum c: 255 - ((a - c) * 255) / (b - c) + 100, in double, rounded to
// single.
float Tono(float a, float b, float c);

// The grey level of every sum against the run's maximum and minimum:
// Tono(sum * 1500 rounded to single, maximo, minimo), negative levels to 0,
// rounded half to even to a 16-bit integer (0 to about 355; 255 and more
// plot white).
void nivelesGris(const float *sumas, std::int32_t puntos, float maximo, float minimo, std::int16_t *grises);
// The grey level of one sum, given in double (a single sum gives the level
// above). Every step is monotonic: as the sum grows the level stays or falls,
// so the levels at two bounds of a sum bound the level of the sum.
std::int16_t nivelGris(double suma, float maximo, float minimo);
// nivelGris where it gives a level, -1 where it raises an error, against a
// scale of some width (maximo - minimo > 0, both finite). Over sums s with
// 1500 s >= minimo (every sum of a map: the minimum is at most each sum) the
// larger the sum, the lower the level, and the errors lie past every level.
int nivelGrisSinError(double suma, float maximo, float minimo);

} // namespace Herramienta
