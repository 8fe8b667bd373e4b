// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progreso.h"

#include "ErrorEjecucion.h"
#include "Traduccion.h"

#include <cmath>
#include <limits>
#include <string>

namespace {
// The text of the last report of this thread: a run writes the same few
// texts tens of thousands of times, so each is made once and handed on by
// reference (no count of owners to touch a point).
const std::string &textoProgresoGuardado(std::int32_t valor, std::int32_t maximo)
{
    std::int32_t producto;
    if (__builtin_mul_overflow(valor, std::int32_t(100), &producto))
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    if (maximo == 0)
        throw ErrorEjecucion(producto == 0 ? ErrorEjecucion::OperacionNoValida
                                           : ErrorEjecucion::DivisionPorCero);
    // Reports come with the value going up one by one: the products that
    // share the last quotient are kept, and most reports need no division.
    thread_local std::int32_t maximoGuardado = 0;
    thread_local std::int64_t desde = 1, hasta = 0;
    thread_local std::string ultimoTexto;
    thread_local double ultimoP = std::numeric_limits<double>::quiet_NaN();
    // The template is looked up once a language (a run makes a hundred
    // texts); a new language makes every text anew.
    thread_local unsigned version = 0;
    thread_local std::string plantilla;
    if (plantilla.empty() || version != versionTraductor()) {
        version = versionTraductor();
        plantilla = traducir("Progreso", "Realizado: %1%");
        maximoGuardado = 0;
        ultimoP = std::numeric_limits<double>::quiet_NaN();
    }
    if (maximo == maximoGuardado && producto >= desde && producto < hasta)
        return ultimoTexto;
    // Int(producto / maximo + 1) in doubles is the integer floor plus one:
    // a quotient of 32-bit integers that is not whole lies at least
    // 1/|maximo| from a whole number, and its rounding (and that of adding 1)
    // stays below 2^-15/|maximo|.
    std::int64_t cociente = std::int64_t(producto) / std::int64_t(maximo);
    if (std::int64_t(producto) % std::int64_t(maximo) != 0 && ((producto < 0) != (maximo < 0)))
        --cociente;
    maximoGuardado = maximo;
    if (maximo > 0) {
        desde = cociente * maximo;
        hasta = desde + maximo;
    } else {
        desde = (cociente + 1) * maximo + 1;
        hasta = cociente * maximo + 1;
    }
    const double p = double(cociente + 1);
    if (!(p == ultimoP)) {
        ultimoP = p;
        // A whole number of at most 11 digits is written as an integer:
        // the same text as textoDouble's, made without its rounding.
        ultimoTexto = formato(plantilla, {std::to_string(cociente + 1)});
    }
    return ultimoTexto;
}
} // namespace

std::string textoProgreso(std::int32_t valor, std::int32_t maximo)
{
    return textoProgresoGuardado(valor, maximo);
}

void Progreso(const std::int32_t &minimo, const std::int32_t &maximo, const std::int32_t &valor,
              std::int32_t &contador, IndicadorProgreso &indicador)
{
    indicador.fijarMin(float(minimo));
    indicador.fijarMax(float(maximo));
    indicador.fijarValor(float(valor));
    if (valor != contador)
        return;
    indicador.refrescarTexto();
    indicador.fijarTexto(textoProgresoGuardado(valor, maximo));
    if (contador == std::numeric_limits<std::int32_t>::max())
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    ++contador;
}

void IndicadorProgreso::informarSeguidos(float minimo, float maximo, std::int32_t desde, std::int32_t hasta,
                                         const std::function<const std::string &(std::int32_t)> &texto)
{
    for (std::int32_t valor = desde; valor < hasta; ++valor) {
        fijarMin(minimo);
        fijarMax(maximo);
        fijarValor(float(valor));
        refrescarTexto();
        fijarTexto(texto(valor));
    }
}

void ProgresoSeguido(const std::int32_t &minimo, const std::int32_t &maximo, std::int32_t desde,
                     std::int32_t hasta, std::int32_t &contador, IndicadorProgreso &indicador)
{
    // Every report of the run writes its text and none can fail: the value
    // meets the counter at the first, both go up together, and no value
    // times 100 leaves 32 bits (the values in between lie between the ends).
    std::int32_t producto;
    const bool seguido = desde < hasta && contador == desde && maximo != 0 &&
                         !__builtin_mul_overflow(desde, std::int32_t(100), &producto) &&
                         !__builtin_mul_overflow(hasta - 1, std::int32_t(100), &producto);
    if (!seguido) {
        for (std::int32_t valor = desde; valor < hasta; ++valor)
            Progreso(minimo, maximo, valor, contador, indicador);
        return;
    }
    indicador.informarSeguidos(float(minimo), float(maximo), desde, hasta,
                               [&](std::int32_t valor) -> const std::string & {
                                   return textoProgresoGuardado(valor, maximo);
                               });
    contador = hasta;
}
