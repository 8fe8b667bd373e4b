// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lectura.h"

#include "Campo.h"
#include "ErrorEjecucion.h"
#include "Herramienta.h"
#include "TablaEstrellas.h"
#include "TextoNumero.h"

QString textoLectura(const TablaEstrellas &estrellas, float x, float y)
{
    QString texto = QStringLiteral("X: ") + textoSingle(x) + QStringLiteral("   Y: ") + textoSingle(y);
    const Astros astros = leerAstros(estrellas);
    if (astros.cuenta() == 0)
        return texto;
    try {
        const float suma = sumaEnPunto(x, y, astros);
        const std::int32_t ganador = ganadorEnPunto(x, y, astros);
        texto += QStringLiteral("\nIntensidad: ") + textoSingle(suma);
        if (ganador >= 0)
            texto += QStringLiteral("\nTira más: ") + Herramienta::entradaLista(ganador).chopped(1);
    } catch (const ErrorEjecucion &) {
        // On a star: no pull can be told there.
    }
    return texto;
}
