// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paleta.h"

#include "ErrorEjecucion.h"
#include "Traduccion.h"

#include <algorithm>

namespace {
// Indexed by the number ColorPaleta takes. nombreColor walks the same order, so its names must
// stay in step with these sixteen entries.
constexpr Color kPaleta[16] = {
    colorDe(0, 0, 0),       colorDe(0, 0, 128),     colorDe(0, 128, 0),     colorDe(0, 128, 128),
    colorDe(128, 0, 0),     colorDe(128, 0, 128),   colorDe(128, 128, 0),   colorDe(192, 192, 192),
    colorDe(128, 128, 128), colorDe(0, 0, 255),     colorDe(0, 255, 0),     colorDe(0, 255, 255),
    colorDe(255, 0, 0),     colorDe(255, 0, 255),   colorDe(255, 255, 0),   colorDe(255, 255, 255),
};
}

Color ColorPaleta(int n)
{
    // Numbers outside 0 to 15 are a call error, raised as LlamadaNoValida rather than clamped or
    // wrapped.
    if (n < 0 || n > 15)
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    return kPaleta[n];
}

Color ColorRgb(int r, int g, int b)
{
    // Only the upper bound is clamped: ColorRgb(300, 10, 0) gives colorDe(255, 10, 0).
    return colorDe(std::min(r, 255), std::min(g, 255), std::min(b, 255));
}

std::string nombreColor(Color color)
{
    // Same order as kPaleta; the texts are only marked here and are translated when one is
    // returned.
    static const char *const kNombres[16] = {
        PARA_TRADUCIR("Colores", "negro"),       PARA_TRADUCIR("Colores", "azul marino"),
        PARA_TRADUCIR("Colores", "verde oscuro"), PARA_TRADUCIR("Colores", "verde azulado"),
        PARA_TRADUCIR("Colores", "granate"),     PARA_TRADUCIR("Colores", "púrpura"),
        PARA_TRADUCIR("Colores", "oliva"),       PARA_TRADUCIR("Colores", "gris claro"),
        PARA_TRADUCIR("Colores", "gris"),        PARA_TRADUCIR("Colores", "azul"),
        PARA_TRADUCIR("Colores", "verde lima"),  PARA_TRADUCIR("Colores", "cian"),
        PARA_TRADUCIR("Colores", "rojo"),        PARA_TRADUCIR("Colores", "fucsia"),
        PARA_TRADUCIR("Colores", "amarillo"),    PARA_TRADUCIR("Colores", "blanco"),
    };
    // Only the low 24 bits are compared, so a difference in the top byte of a Color does not stop
    // a match; the first matching entry wins.
    for (int n = 0; n < 16; ++n)
        if ((kPaleta[n] & 0xffffff) == (color & 0xffffff))
            return traducir("Colores", kNombres[n]);
    return {};
}
