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

} // namespace Herramienta
