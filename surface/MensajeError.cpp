// SPDX-License-Identifier: GPL-3.0-or-later
#include "MensajeError.h"

std::string mensajeError(ErrorEjecucion::Tipo tipo)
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
    case ErrorEjecucion::HiloNoIniciado:
        return "No se pudo iniciar un hilo de cálculo";
    }
    return "Error desconocido";
}
