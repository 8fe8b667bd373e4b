// SPDX-License-Identifier: GPL-3.0-or-later
#include "MensajeError.h"

#include "Traduccion.h"

// Each kind maps to a fixed Spanish text in the Errores context, so the translation catalogue
// finds it by this exact wording.
std::string mensajeError(ErrorEjecucion::Tipo tipo)
{
    switch (tipo) {
    case ErrorEjecucion::Desbordamiento:
        return traducir("Errores", "Desbordamiento");
    case ErrorEjecucion::DivisionPorCero:
        return traducir("Errores", "División por cero");
    case ErrorEjecucion::OperacionNoValida:
        return traducir("Errores", "Operación de coma flotante no válida");
    case ErrorEjecucion::SubindiceFueraDeIntervalo:
        return traducir("Errores", "Subíndice fuera del intervalo");
    case ErrorEjecucion::LlamadaNoValida:
        return traducir("Errores", "Llamada a procedimiento o argumento no válido");
    case ErrorEjecucion::HiloNoIniciado:
        return traducir("Errores", "No se pudo iniciar un hilo de cálculo");
    }
    // Reached only for a value outside the listed kinds, since every listed case returns.
    return traducir("Errores", "Error desconocido");
}
