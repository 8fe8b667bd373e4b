/*
 * Builds the run-time error from its kind, keeping the kind and a Spanish message that mensaje
 * reads back as UTF-8, and turns a NaN or infinite float into the matching error.
 */
#include "ErrorEjecucion.h"

#include <cmath>

namespace {
const char *texto(ErrorEjecucion::Tipo tipo)
{
    switch (tipo) {
    case ErrorEjecucion::Desbordamiento:
        return "Desbordamiento";
    case ErrorEjecucion::DivisionPorCero:
        return "División por cero";
    case ErrorEjecucion::OperacionNoValida:
        return "Operación de coma flotante no válida";
    case ErrorEjecucion::SubindiceFueraDeIntervalo:
        return "Subíndice fuera del intervalo";
    case ErrorEjecucion::LlamadaNoValida:
        return "Llamada a procedimiento o argumento no válido";
    }
    // Reached only for a value outside the enumeration, since each listed kind returns above.
    return "Error desconocido";
}
}

ErrorEjecucion::ErrorEjecucion(Tipo tipo) : std::runtime_error(texto(tipo)), m_tipo(tipo) {}

QString ErrorEjecucion::mensaje() const
{
    return QString::fromUtf8(what());
}

void comprobarSingle(float v)
{
    if (std::isnan(v))
        throw ErrorEjecucion(ErrorEjecucion::OperacionNoValida);
    if (std::isinf(v))
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
}
