// SPDX-License-Identifier: GPL-3.0-or-later
#include "Intensidad.h"

#include "ErrorEjecucion.h"

#include <cmath>

float Distancia(const float &px, const float &py, const float &sx, const float &sy)
{
    // Near the ends of the single range the rounded difference can be infinite, which
    // comprobarSingle raises as overflow.
    float dx = static_cast<float>(double(px) - double(sx));
    comprobarSingle(dx);
    dx = std::fabs(dx);
    float dy = static_cast<float>(double(py) - double(sy));
    comprobarSingle(dy);
    dy = std::fabs(dy);
    // Squares of singles are exact in double.
    const double suma = double(dx) * double(dx) + double(dy) * double(dy);
    return static_cast<float>(std::sqrt(suma));
}

float Intensidad(const float &m, const float &r)
{
    // Zero only for r = ±0: the square of any nonzero single is a normal double.
    const double r2 = std::pow(double(r), 2.0);
    if (r2 == 0)
        throw ErrorEjecucion(ErrorEjecucion::DivisionPorCero);
    const double cociente = double(m) / r2;
    // m / r^2 first, then times G, as one double chain rounded once to single.
    const float g = static_cast<float>(cociente * kConstanteGravitatoria);
    comprobarSingle(g);
    return g;
}
