// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CampoPlano.h"
#include "FijosSemilla.h"
#include "Grises.h"
#include "Intensidad.h"
#include "Rejilla.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

// Stars whose pulls tie or nearly tie at many points, among ordinary ones:
// twins at one place with one mass (the first in the table wins), twins
// with masses one unit in the last place apart, and pairs mirrored about a
// column of both grids (x = -2127.5) and about a row (y = 27.5) with equal
// or nearly equal masses.
inline Astros astrosEmpatados()
{
    Astros a = astrosDeSemilla(40, 2027);
    auto poner = [&](float x, float y, float m) {
        a.x.push_back(x);
        a.y.push_back(y);
        a.m.push_back(m);
        a.color.push_back(short(a.x.size() % 16));
    };
    const float m = 1.5e31f;
    poner(1000, 1000, m);
    poner(1000, 1000, m);
    poner(-1500, -700, m);
    poner(-1500, -700, std::nextafter(m, 1e38f));
    poner(2200, 1800, std::nextafter(m, 0.0f));
    poner(2200, 1800, m);
    for (float d : {300.0f, 1234.0f}) {
        poner(-2127.5f - d, 500, m);
        poner(-2127.5f + d, 500, m);
        poner(1500, 27.5f + d, 4e31f);
        poner(1500, 27.5f - d, std::nextafter(4e31f, 1e38f));
    }
    // A heavy star far away against a light one near it.
    poner(-3000, -2400, 1.99e32f);
    poner(-2900, -2350, 1.99e30f);
    return a;
}

// Two stars mirrored about the last row of the first block of 16 rows of the
// regions' grid (y = 1777.5), one above the block and one below it, beside a
// column (x = -2627.5): at that row their exact pulls tie, and the first in
// the table wins there, though it is lighter by a unit in the last place
// and its approximate inverse pull a hair larger. Leaving out of a
// block a star whose inverse pull at the block's nearest row comes within
// the margin of the smallest one at the farthest rows loses that winner.
inline Astros astrosEspejoEnBloque()
{
    // 5 twips beside the column, off every grid the tests draw.
    const float columna = -2627.5f, x = columna + 5, y = 1777.5f, h = 800;
    auto pull = [&](float m) { return Intensidad(m, Distancia(columna, y, x, y - h)); };
    auto inversa = [&](float m) { return (25 + h * h) * static_cast<float>(1 / (double(m) * kConstanteGravitatoria)); };
    // The first such pair of masses one unit apart from 1.5e31 up (a few
    // units up).
    float pesada = 1.5e31f, ligera;
    for (;; pesada = std::nextafter(pesada, 1e38f)) {
        ligera = std::nextafter(pesada, 0.0f);
        if (pull(ligera) == pull(pesada) && inversa(ligera) > inversa(pesada))
            break;
    }
    Astros a;
    a.x = {x, x};
    a.y = {y - h, y + h};
    a.m = {ligera, pesada};
    a.color = {3, 9};
    return a;
}

// Pairs of stars, a light one and one four times as heavy, alone on the
// field: their pulls are equal on a circle around the light one, which
// passes next to many grid points, where the two differ by a few parts in
// 10^5 or less.
inline Astros astrosCasiEmpatados()
{
    std::mt19937_64 motor(5150);
    auto sacar = [&] { return float(motor() >> 40) * (1.0f / 16777216.0f); };
    Astros a;
    for (int i = 0; i < 24; ++i) {
        const float x = (sacar() - 0.5f) * 5800, y = (sacar() - 0.5f) * 4600;
        const float m = 1e30f + sacar() * 4e31f;
        const float d = 80 + sacar() * 700, angulo = sacar() * 6.2831853f;
        a.x.push_back(x);
        a.y.push_back(y);
        a.m.push_back(m);
        a.x.push_back(x + d * std::cos(angulo));
        a.y.push_back(y + d * std::sin(angulo));
        a.m.push_back(4 * m);
        a.color.push_back(short(i % 16));
        a.color.push_back(short((i + 7) % 16));
    }
    return a;
}

// The map's grey levels from the exact sums, as the law has them: -1 where
// the scale raises a run-time error.
inline std::vector<float> sumasExactasPlanas(const Rejilla &r, const Astros &a)
{
    std::vector<float> S(std::size_t(r.puntos()));
    for (int c = 0; c < r.columnas(); ++c)
        sumasPlanoColumna(r, a, c, S.data() + std::size_t(c) * std::size_t(r.filas()));
    return S;
}

inline std::vector<std::int16_t> grisesExactos(const Rejilla &r, const Astros &a)
{
    const std::vector<float> S = sumasExactasPlanas(r, a);
    float maximo = 0, minimo = 1;
    for (float s : S) {
        if (s > maximo)
            maximo = s;
        if (s < minimo)
            minimo = s;
    }
    std::vector<std::int16_t> g(S.size());
    try {
        Herramienta::nivelesGris(S.data(), r.puntos(), maximo, minimo, g.data());
    } catch (...) {
        return {-1};
    }
    return g;
}

inline bool mismosBits(const void *a, const void *b, std::size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

// Squared distances whose roots lie on or just beside points halfway between
// two singles (three in four) or beside singles, where a root reached another
// way than the divider's could round the wrong way.
inline std::vector<double> cuadradosCercaDeMitades()
{
    std::mt19937_64 motor(2026);
    std::vector<double> cuadrados;
    for (int i = 0; i < 4000; ++i) {
        float base = 0.75f + float(motor() % 9000) + float(motor() % 64) / 64.0f;
        // Every eighth root exactly halfway (a tie, settled to the even
        // single): above an even single, or above an odd one.
        const bool empate = i % 8 == 1;
        if (empate && i % 16 == 9)
            base = std::nextafter(base, 1e9f);
        const double mitad = (double(base) + double(std::nextafter(base, 1e9f))) / 2;
        const double desvio = empate ? 0 : (double(motor() % 40001) - 20000) * 0x1p-53;
        const double r = i % 4 == 3 ? double(base) * (1 + desvio) : mitad * (1 + desvio);
        cuadrados.push_back(r * r);
    }
    return cuadrados;
}

// Squared distances of single roots (so the root itself is exact) at which
// the pull of a star of this mass lies within 2^7 units in the last place of
// a point halfway between two singles, where a quotient reached without the
// divider could round the wrong way; each followed by an ordinary one.
inline std::vector<double> cuadradosConPullCercaDeMitad(double masa, int cuantos)
{
    std::vector<double> cuadrados;
    float r = 100.0f;
    while (int(cuadrados.size()) < 2 * cuantos) {
        r = std::nextafter(r, 1e9f);
        const double R = double(r) * double(r);
        const double pull = masa / R * 6.67E-11;
        std::uint64_t bits;
        std::memcpy(&bits, &pull, sizeof bits);
        const std::uint64_t bajos = bits & ((1ull << 29) - 1);
        if (bajos + 128 - (1ull << 28) < 256) {
            cuadrados.push_back(R);
            cuadrados.push_back(double(r + 0.5f) * double(r + 0.5f));
        }
    }
    return cuadrados;
}
