// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rejilla.h"

#include <cstdint>

// One column of the plain path: the rows of column c, top to bottom, into
// out[0..filas-1]. Internal to the numeric core; Campo.h is the interface.
void sumasPlanoColumna(const Rejilla &rejilla, const Astros &astros, int c, float *out);
void ganadoresPlanoColumna(const Rejilla &rejilla, const Astros &astros, int c, std::int32_t *out);
