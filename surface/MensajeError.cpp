// SPDX-License-Identifier: GPL-3.0-or-later
#include "MensajeError.h"

QString mensajeError(ErrorEjecucion::Tipo tipo)
{
    switch (tipo) {
    case ErrorEjecucion::Desbordamiento:
        return QStringLiteral("Desbordamiento");
    case ErrorEjecucion::DivisionPorCero:
        return QStringLiteral("División por cero");
    case ErrorEjecucion::OperacionNoValida:
        return QStringLiteral("Operación de coma flotante no válida");
    case ErrorEjecucion::SubindiceFueraDeIntervalo:
        return QStringLiteral("Subíndice fuera del intervalo");
    case ErrorEjecucion::LlamadaNoValida:
        return QStringLiteral("Llamada a procedimiento o argumento no válido");
    case ErrorEjecucion::HiloNoIniciado:
        return QStringLiteral("No se pudo iniciar un hilo de cálculo");
    }
    return QStringLiteral("Error desconocido");
}
