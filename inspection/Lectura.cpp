// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lectura.h"

#include "CampoPlano.h"
#include "ErrorEjecucion.h"
#include "Herramienta.h"
#include "TablaEstrellas.h"
#include "TextoNumero.h"
#include "Traduccion.h"

std::string textoLectura(const TablaEstrellas &estrellas, float x, float y)
{
    std::string texto = "X: " + textoSingle(x) + "   Y: " + textoSingle(y);
    // The stars are first read into single-precision arrays, the form that sumaEnPunto and
    // ganadorEnPunto take.
    const Astros astros = leerAstros(estrellas);
    if (astros.cuenta() == 0)
        return texto;
    try {
        // Nothing is added to texto until both calls return, so a throw from either leaves only
        // the coordinates.
        const float suma = sumaEnPunto(x, y, astros);
        const std::int32_t ganador = ganadorEnPunto(x, y, astros);
        texto += '\n' + formato(traducir("Lectura", "Intensidad: %1"), {textoSingle(suma)});
        // A negative winner adds no line.
        if (ganador >= 0)
            texto += '\n' + formato(traducir("Lectura", "Tira más: Estrella %1"), {textoEntero(ganador)});
    } catch (const ErrorEjecucion &) {
        // On a star: no pull can be told there.
    }
    return texto;
}
