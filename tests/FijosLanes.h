// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fast path's tests share: its kernels and levels set against the
// plain path's values.

#include "FijosNucleo.h"
#include "FijosSemilla.h"
#include "GrisesRapidos.h"
#include "Lanes.h"
#include "Preparado.h"

#include <algorithm>
#include <cmath>
#include <vector>

// What the fast levels make of a table at the instruction set in use: 1 the
// same levels as the exact sums (those of 255 and over, white all of them,
// as 255), with every column reported once in order;
// 0 a difference; 2 not taken (out of the proven range, or no approximate
// pulls on this set).
inline int compararGrisesRapidos(const Rejilla &r, const Astros &a)
{
    std::vector<std::int16_t> g(std::size_t(r.puntos()), -7);
    int siguiente = 0;
    bool enOrden = true;
    bool tomado = false;
    try {
        tomado = grisesRapidos(r, a, g.data(), [&](int c) { enOrden = enOrden && c == siguiente++; });
    } catch (...) {
        g = {-1};
        tomado = true;
    }
    if (!tomado)
        return siguiente == 0 ? 2 : 0;
    std::vector<std::int16_t> exactos = grisesExactos(r, a);
    for (std::int16_t &nivel : exactos)
        nivel = std::min(nivel, std::int16_t(255));
    return g == exactos && enOrden && (g.size() == 1 || siguiente == r.columnas()) ? 1 : 0;
}

// Every approximate sum of the map's (at the instruction set in use, where it
// has them) within the bound the levels rely on: d for each pull and the
// roundings of both sums.
inline bool sumasAproximadasDentroDeLaCota(const Rejilla &r, const Astros &a)
{
    const double d = campo::capacidades().errorSumasAproximadas;
    campo::Preparado p = campo::preparar(r, a);
    if (d == 0 || !p.aproximable)
        return true;
    campo::prepararSumasAproximadas(p);
    std::vector<float> exacta(std::size_t(r.filas()));
    std::vector<float> todas(std::size_t(r.columnas()) * std::size_t(p.filasPad));
    campo::sumasAproximadas(p, 0, r.columnas(), todas.data());
    const double cota = d + 2.2 * double(a.cuenta()) * 0x1p-24;
    for (int c = 0; c < r.columnas(); ++c) {
        sumasPlanoColumna(r, a, c, exacta.data());
        const float *columna = todas.data() + std::size_t(c) * std::size_t(p.filasPad);
        for (int f = 0; f < r.filas(); ++f)
            if (!(std::fabs(double(columna[std::size_t(f)]) / double(exacta[std::size_t(f)]) - 1) <= cota))
                return false;
    }
    return true;
}

// How many of the pulls of one star of this mass at the roots of these
// squared distances the fast path's lanes (at the instruction set in use,
// with the root and the division allowed off the divider) get other than
// the plain steps.
inline int pullsDistintos(const std::vector<double> &cuadrados, double masa)
{
    campo::Preparado p;
    const int lanes = campo::lanesDouble();
    p.n = 1;
    p.filas = int(cuadrados.size());
    p.filasPad = (p.filas + 2 * lanes - 1) / (2 * lanes) * (2 * lanes);
    p.dy2 = cuadrados;
    p.dy2.resize(std::size_t(p.filasPad), 1.0);
    p.dx2 = {0.0};
    p.masa = {masa};
    p.masaG = {masa * 6.67E-11};
    p.sinDivisor = true;
    p.sinDivision = true;
    std::vector<float> out(std::size_t(p.filasPad));
    campo::sumasColumna(p, campo::elegir(p), p.dx2.data(), out.data());
    int distintos = 0;
    for (int r = 0; r < p.filas; ++r) {
        const double rd = double(static_cast<float>(std::sqrt(cuadrados[std::size_t(r)])));
        distintos += out[std::size_t(r)] != static_cast<float>(masa / (rd * rd) * 6.67E-11);
    }
    return distintos;
}
