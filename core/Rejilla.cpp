// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rejilla.h"

#include "ErrorEjecucion.h"

#include <cmath>

Rejilla Rejilla::crear(float W, float H, float paso)
{
    Rejilla r;
    const float x0 = W / 2, y0 = H / 2;
    // Guards the loops: a NaN half size would leave them empty, and an infinite one would never
    // end.
    if (!std::isfinite(x0) || !std::isfinite(y0))
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    // With W 6255 and paso 25, x0 is 3127.5 and the columns run from -3127.5 to 3122.5, 251 of
    // them; the last one falls short of x0.
    for (float x = -x0; x <= x0; x += paso)
        r.xs.push_back(x);
    for (float y = y0; y >= -y0; y -= paso)
        r.ys.push_back(y);
    return r;
}
