// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grises.h"

#include "ErrorEjecucion.h"

#include <cmath>

namespace Herramienta {

float Tono(float a, float b, float c)
{
    const double divisor = double(b) - double(c);
    if (divisor == 0)
        throw ErrorEjecucion(double(a) - double(c) == 0 ? ErrorEjecucion::OperacionNoValida
                                                        : ErrorEjecucion::DivisionPorCero);
    const double v = 255 - ((double(a) - double(c)) * 255) / divisor + 100;
    const float tono = static_cast<float>(v);
    comprobarSingle(tono);
    return tono;
}

std::int16_t nivelGris(double suma, float maximo, float minimo)
{
    const float a = static_cast<float>(suma * 1500);
    comprobarSingle(a);
    float v = Tono(a, maximo, minimo);
    if (v < 0)
        v = 0;
    return static_cast<std::int16_t>(std::nearbyint(v)); // half to even
}

void nivelesGris(const float *sumas, std::int32_t puntos, float maximo, float minimo, std::int16_t *grises)
{
    for (std::int32_t j = 0; j < puntos; ++j)
        grises[j] = nivelGris(sumas[j], maximo, minimo);
}

} // namespace Herramienta
