// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paleta.h"

#include "ErrorEjecucion.h"

#include <algorithm>

namespace {
constexpr QRgb kPaleta[16] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};
}

QRgb ColorPaleta(int n)
{
    if (n < 0 || n > 15)
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    return kPaleta[n];
}

QRgb ColorRgb(int r, int g, int b)
{
    return qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255));
}

QString nombreColor(QRgb color)
{
    static const char *const kNombres[16] = {
        "negro", "azul marino", "verde oscuro", "verde azulado", "granate", "púrpura", "oliva", "gris claro",
        "gris", "azul", "verde lima", "cian", "rojo", "fucsia", "amarillo", "blanco",
    };
    for (int n = 0; n < 16; ++n)
        if ((kPaleta[n] & 0xffffff) == (color & 0xffffff))
            return QString::fromUtf8(kNombres[n]);
    return QString();
}
