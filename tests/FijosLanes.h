// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fast path's tests share: its kernels and levels set against the
// plain path's values.

#include "FijosNucleo.h"
#include "FijosSemilla.h"
#include "Grises.h"
#include "GrisesRapidos.h"
#include "Lanes.h"
#include "Preparado.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

// What the fast levels make of a table at the instruction set in use: 1 the
// same levels as the exact sums (those of 255 and over, white all of them,
// as 255), with every column reported once in order (in runs), and (where
// asked, as the window asks) the same points and sums of the largest and
// the smallest sum (the first on a tie);
// 0 a difference; 2 not taken (out of the proven range, or no approximate
// pulls on this set).
inline int compararGrisesRapidos(const Rejilla &r, const Astros &a, bool conExtremos = true)
{
    std::vector<std::int16_t> g(std::size_t(r.puntos()), -7);
    int siguiente = 0;
    bool enOrden = true;
    bool tomado = false;
    ExtremosRejilla donde;
    try {
        tomado = grisesRapidos(
            r, a, g.data(),
            [&](int desde, int hasta) {
                enOrden = enOrden && desde == siguiente && hasta > desde;
                siguiente = hasta;
            },
            conExtremos ? &donde : nullptr);
    } catch (...) {
        g = {-1};
        tomado = true;
    }
    if (!tomado)
        return siguiente == 0 ? 2 : 0;
    std::vector<std::int16_t> exactos = grisesExactos(r, a);
    for (std::int16_t &nivel : exactos)
        nivel = std::min(nivel, std::int16_t(255));
    if (conExtremos && g.size() > 1) {
        const std::vector<float> S = sumasExactasPlanas(r, a);
        ExtremosRejilla esperados;
        for (std::size_t j = 0; j < S.size(); ++j)
            esperados.anotar(j == 0, j, S[j]);
        if (donde.mayor != esperados.mayor || donde.menor != esperados.menor ||
            !mismosBits(&donde.sumaMayor, &esperados.sumaMayor, sizeof(float)) ||
            !mismosBits(&donde.sumaMenor, &esperados.sumaMenor, sizeof(float)))
            return 0;
    }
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

// Four columns of approximate sums side by side against one at a time, bit
// for bit, at the instruction set in use (true where it has none): every
// column of the grid and runs that start and end between blocks of four,
// over all the rows or some.
inline bool sumasAproximadasJuntasComoSueltas(const Rejilla &r, const Astros &a)
{
    campo::Preparado p = campo::preparar(r, a);
    campo::prepararSumasAproximadas(p);
    if (campo::capacidades().errorSumasAproximadas == 0 || !p.aproximable)
        return true;
    const std::size_t paso = std::size_t(p.filasPad);
    const int columnas = r.columnas();
    for (const auto &[c0, cuantas] : {std::pair(0, columnas), std::pair(1, std::min(6, columnas - 1)),
                                      std::pair(columnas - 5, 5)}) {
        if (c0 < 0 || cuantas <= 0)
            continue;
        std::vector<float> juntas(std::size_t(cuantas) * paso, -1), sueltas(juntas.size(), -2);
        campo::sumasAproximadas(p, c0, cuantas, juntas.data(), 4);
        campo::sumasAproximadas(p, c0, cuantas, sueltas.data(), 1);
        if (std::memcmp(juntas.data(), sueltas.data(), juntas.size() * sizeof(float)) != 0)
            return false;
        // Some rows only, from and to a vector of one of them or a pair.
        for (int juntasTramo : {4, 1}) {
            const int desde = campo::kSinglesMapa, hasta = std::min(p.filasPad, 4 * campo::kSinglesMapa);
            std::vector<float> tramo(juntas.size(), -3);
            campo::sumasAproximadas(p, c0, cuantas, tramo.data(), juntasTramo, desde, hasta);
            for (int j = 0; j < cuantas; ++j)
                if (desde < hasta && std::memcmp(tramo.data() + std::size_t(j) * paso + std::size_t(desde),
                                                 juntas.data() + std::size_t(j) * paso + std::size_t(desde),
                                                 std::size_t(hasta - desde) * sizeof(float)) != 0)
                    return false;
        }
    }
    return true;
}

// A scale of the map's levels with sums to set against it.
struct EscalaNiveles
{
    float maximo = 0, minimo = 0;
    std::vector<float> sumas;
};

// Scales narrow and wide and, on each, sums from the bottom of the scale to
// where the singles overflow, the singles on either side of every change of
// level, and what is not finite.
inline std::vector<EscalaNiveles> escalasNiveles(int cuantas, std::uint64_t semilla)
{
    using Herramienta::nivelGrisSinError;
    std::mt19937_64 motor(semilla);
    auto logUniforme = [&](double desde, double hasta) {
        return std::exp(std::log(desde) + (std::log(hasta) - std::log(desde)) * double(motor() >> 11) * 0x1p-53);
    };
    std::vector<EscalaNiveles> escalas;
    for (int escala = 0; escala < cuantas; ++escala) {
        EscalaNiveles e;
        e.minimo = escala % 3 == 0 ? 1.0f : float(logUniforme(1e-30, 1));
        e.maximo = escala % 7 == 0 ? std::nextafter(e.minimo, 2.0f) : e.minimo + float(logUniforme(1e-20, 1e30));
        for (int i = 0; i < 301; ++i)
            e.sumas.push_back(float(double(e.minimo) / 1500 * logUniforme(1, 1e60)));
        std::sort(e.sumas.begin(), e.sumas.end());
        auto nivel = [&](float s) { return nivelGrisSinError(s, e.maximo, e.minimo); };
        for (std::size_t i = 0, sueltas = e.sumas.size(); i + 1 < sueltas; ++i) {
            float bajo = e.sumas[i], alto = e.sumas[i + 1];
            if (nivel(bajo) == nivel(alto))
                continue;
            for (float medio; (medio = float((double(bajo) + double(alto)) / 2)) != bajo && medio != alto;)
                (nivel(medio) == nivel(bajo) ? bajo : alto) = medio;
            float v = std::nextafter(bajo, 0.0f);
            for (int k = 0; k < 4; ++k, v = std::nextafter(v, alto))
                e.sumas.push_back(v);
        }
        e.sumas.push_back(std::numeric_limits<float>::infinity());
        e.sumas.push_back(std::numeric_limits<float>::quiet_NaN());
        e.sumas.push_back(std::numeric_limits<float>::max());
        escalas.push_back(std::move(e));
    }
    return escalas;
}

// The level nivelesDeCotas gives, one point at a time from the plain steps.
inline int nivelDeCotas(float s, double abajo, double arriba, float maximo, float minimo)
{
    auto nivel = [&](double v) {
        const int g = Herramienta::nivelGrisSinError(v, maximo, minimo);
        return g < 0 ? -1 : std::min(g, 255);
    };
    const int b = nivel(s * abajo), a = nivel(s * arriba);
    return b >= 0 && a == b ? b : -1;
}

// The bounds the map's levels take: one (the sum itself) and the widest.
inline std::vector<std::pair<double, double>> cotasNiveles()
{
    const double E = 0x1p-20 + 2.2 * 500 * 0x1p-24;
    return {{1.0, 1.0}, {(1 - 0x1p-40) / (1 + E), (1 + 0x1p-40) / (1 - E)}};
}

// How many levels of the lanes (at the instruction set in use) differ from
// nivelDeCotas over these scales.
inline int nivelesDeCotasDistintos(const std::vector<EscalaNiveles> &escalas)
{
    int distintos = 0;
    for (const EscalaNiveles &e : escalas)
        for (const auto &[abajo, arriba] : cotasNiveles()) {
            std::vector<std::int16_t> niveles(e.sumas.size(), 999);
            campo::nivelesDeCotas(e.sumas.data(), int(e.sumas.size()), campo::escalaCotas(abajo, arriba, e.maximo, e.minimo),
                                  niveles.data());
            for (std::size_t i = 0; i < niveles.size(); ++i)
                distintos += niveles[i] != nivelDeCotas(e.sumas[i], abajo, arriba, e.maximo, e.minimo);
        }
    return distintos;
}

