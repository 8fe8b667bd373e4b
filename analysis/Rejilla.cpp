/*
 * Lays a grid of sample points over a surface, centred on its middle, and copies the star table
 * into parallel single-precision arrays of position, mass and colour for the field computations.
 */
#include "Rejilla.h"

#include "ErrorEjecucion.h"
#include "TablaEstrellas.h"

#include <cmath>

Rejilla Rejilla::crear(float W, float H, float paso)
{
    Rejilla r;
    const float x0 = W / 2, y0 = H / 2;
    if (!std::isfinite(x0) || !std::isfinite(y0))
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    for (float x = -x0; x <= x0; x += paso)
        r.xs.push_back(x);
    // Rows are stored from the top (y = H/2) downward, so each column runs top to bottom.
    for (float y = y0; y >= -y0; y -= paso)
        r.ys.push_back(y);
    return r;
}

Astros leerAstros(const TablaEstrellas &estrellas)
{
    Astros a;
    const int n = estrellas.ultimoIndice(); // stars are slots 0..highest-1
    for (int k = 0; k <= n - 1; ++k) {
        const Estrella &e = estrellas[k];
        a.x.push_back(static_cast<float>(e.posicionX));
        a.y.push_back(static_cast<float>(e.posicionY));
        a.m.push_back(static_cast<float>(e.masa));
        a.color.push_back(e.color);
    }
    return a;
}
