// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorEjecucion.h"

#include <cmath>

const char *ErrorEjecucion::what() const noexcept
{
    // Each kind returns a fixed English text; a value outside the enumeration leaves the switch
    // and gets the generic text below.
    switch (m_tipo) {
    case Desbordamiento:
        return "overflow";
    case DivisionPorCero:
        return "division by zero";
    case OperacionNoValida:
        return "invalid floating-point operation";
    case SubindiceFueraDeIntervalo:
        return "subscript out of range";
    case LlamadaNoValida:
        return "invalid procedure call or argument";
    case HiloNoIniciado:
        return "a helper thread could not be started";
    }
    return "run-time error";
}

void comprobarSingle(float v)
{
    // NaN is tested before infinity; any finite value, zero and subnormals included, returns with
    // no effect.
    if (std::isnan(v))
        throw ErrorEjecucion(ErrorEjecucion::OperacionNoValida);
    if (std::isinf(v))
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
}
