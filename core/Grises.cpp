// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grises.h"

#include "ErrorEjecucion.h"

#include <cmath>

namespace Herramienta {

namespace {
// The raw level's steps in double.
inline double tonoEnDoble(float a, float c, double divisor)
{
    // With a = c the level is 355, with a = b it is 100; sums past the maximum fall below 100 and
    // may go negative.
    return 255 - ((double(a) - double(c)) * 255) / divisor + 100;
}

inline std::int16_t redondeado(float v)
{
    // Negatives clamp to 0; in the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int16_t>(std::nearbyint(v < 0 ? 0.0f : v)); // half to even
}
} // namespace

float Tono(float a, float b, float c)
{
    const double divisor = double(b) - double(c);
    // Zero width: a = c makes 0/0, an invalid operation; any other a is a division by zero.
    if (divisor == 0)
        throw ErrorEjecucion(double(a) - double(c) == 0 ? ErrorEjecucion::OperacionNoValida
                                                        : ErrorEjecucion::DivisionPorCero);
    const float tono = static_cast<float>(tonoEnDoble(a, c, divisor));
    comprobarSingle(tono);
    return tono;
}

std::int16_t nivelGris(double suma, float maximo, float minimo)
{
    const float a = static_cast<float>(suma * 1500);
    comprobarSingle(a);
    return redondeado(Tono(a, maximo, minimo));
}

int nivelGrisSinError(double suma, float maximo, float minimo)
{
    // Here a zero width reaches the division and makes an infinity or NaN, so it too gives -1
    // instead of throwing.
    const float a = static_cast<float>(suma * 1500);
    if (!std::isfinite(a))
        return -1;
    const float tono = static_cast<float>(tonoEnDoble(a, minimo, double(maximo) - double(minimo)));
    if (!std::isfinite(tono))
        return -1;
    return redondeado(tono);
}

void nivelesGris(const float *sumas, std::int32_t puntos, float maximo, float minimo, std::int16_t *grises)
{
    // A throw leaves the points before it written and the rest untouched.
    for (std::int32_t j = 0; j < puntos; ++j)
        grises[j] = nivelGris(sumas[j], maximo, minimo);
}

} // namespace Herramienta
