// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrisesRapidos.h"

#include "Eleccion.h"
#include "Grises.h"
#include "Hilos.h"
#include "Lanes.h"
#include "Preparado.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace campo;
using Herramienta::nivelGris;

namespace {

// Points of the grid, in storage order (column by column).
struct Puntos
{
    std::vector<std::int32_t> columnas, filas;
    void poner(int c, int r)
    {
        columnas.push_back(c);
        filas.push_back(r);
    }
    std::size_t size() const { return columnas.size(); }
};

// The exact sums of the points, over all cores: a column with many of them
// whole, the rest point by point.
std::vector<float> sumasExactas(const Preparado &p, const Eleccion &e, const Rejilla &rejilla,
                                const Puntos &puntos)
{
    std::vector<float> exactas(puntos.size());
    std::vector<std::pair<std::size_t, std::size_t>> llenas; // [desde, hasta) of one column
    Puntos sueltos;
    std::vector<std::size_t> dondeSueltos; // where each gathered point is in puntos
    for (std::size_t i = 0, hasta; i < puntos.size(); i = hasta) {
        hasta = i;
        while (hasta < puntos.size() && puntos.columnas[hasta] == puntos.columnas[i])
            ++hasta;
        // Many rows: the whole column costs less than gathering them.
        if (3 * (hasta - i) >= std::size_t(p.filas)) {
            llenas.emplace_back(i, hasta);
            continue;
        }
        for (std::size_t j = i; j < hasta; ++j) {
            sueltos.poner(puntos.columnas[j], puntos.filas[j]);
            dondeSueltos.push_back(j);
        }
    }
    // The gathered list runs to a whole number of vectors on its last
    // point, in pieces of some vectors each.
    const std::size_t cuantosSueltos = sueltos.size();
    const std::size_t lanes = std::size_t(lanesDouble()), trozo = 16 * lanes;
    if (cuantosSueltos > 0) {
        const std::size_t relleno = (cuantosSueltos + lanes - 1) / lanes * lanes;
        sueltos.columnas.resize(relleno, sueltos.columnas.back());
        sueltos.filas.resize(relleno, sueltos.filas.back());
    }
    std::vector<double> xs(sueltos.size()), ys(sueltos.size());
    for (std::size_t i = 0; i < sueltos.size(); ++i) {
        xs[i] = rejilla.xs[std::size_t(sueltos.columnas[i])];
        ys[i] = rejilla.ys[std::size_t(sueltos.filas[i])];
    }
    const int trozos = int((sueltos.size() + trozo - 1) / trozo);
    enParaleloEnOrden(
        int(llenas.size()) + trozos,
        [&](int i) {
            thread_local std::vector<float> sumas;
            if (i < int(llenas.size())) {
                const auto [desde, hasta] = llenas[std::size_t(i)];
                const std::size_t c = std::size_t(puntos.columnas[desde]);
                sumas.resize(std::size_t(p.filasPad));
                sumasColumna(p, e, p.dx2.data() + c * std::size_t(p.n), sumas.data());
                for (std::size_t j = desde; j < hasta; ++j)
                    exactas[j] = sumas[std::size_t(puntos.filas[j])];
                return;
            }
            const std::size_t desde = std::size_t(i - int(llenas.size())) * trozo;
            const std::size_t cuantos = std::min(trozo, sueltos.size() - desde);
            sumas.resize(cuantos);
            sumasPuntos(p, e, xs.data() + desde, ys.data() + desde, int(cuantos), sumas.data());
            for (std::size_t t = 0; t < cuantos && desde + t < cuantosSueltos; ++t)
                exactas[dondeSueltos[desde + t]] = sumas[t];
        },
        {});
    return exactas;
}

} // namespace

bool grisesRapidos(const Rejilla &rejilla, const Astros &astros, std::int16_t *grises, const AlListo &alListo,
                   ExtremosRejilla *donde)
{
    TablasPrestadas prestadas(rejilla);
    Preparado &p = *prestadas;
    preparar(p, rejilla, astros);
    const Eleccion eleccion = elegir(p);
    const int filas = p.filas;
    const int columnas = rejilla.columnas();
    const std::size_t puntos = std::size_t(filas) * std::size_t(columnas);
    if (!eleccion.grisesPorCotas || puntos == 0)
        return false;
    prepararSumasAproximadas(p);
    // The approximate sum lies within E of the exact one (see Eleccion.cpp).
    const double E = eleccion.errorSumas;

    // The approximate sums, four columns side by side (each column's rows
    // padded to filasPad), and each column's largest and smallest.
    const std::size_t paso = std::size_t(p.filasPad);
    std::vector<float> aproximada(std::size_t(columnas) * paso);
    std::vector<float> mayorColumna(static_cast<std::size_t>(columnas)), menorColumna(mayorColumna.size());
    constexpr int kJuntas = 4;
    enParaleloEnOrden(
        (columnas + kJuntas - 1) / kJuntas,
        [&](int b) {
            const int c0 = b * kJuntas, cuantas = std::min(kJuntas, columnas - c0);
            float *bloque = aproximada.data() + std::size_t(c0) * paso;
            sumasAproximadas(p, c0, cuantas, bloque);
            for (int j = 0; j < cuantas; ++j)
                campo::extremos(bloque + std::size_t(j) * paso, filas, &menorColumna[std::size_t(c0 + j)],
                         &mayorColumna[std::size_t(c0 + j)]);
        },
        [&](int b) {
            if (alListo)
                for (int c = b * kJuntas; c < std::min(columnas, (b + 1) * kJuntas); ++c)
                    alListo(c);
        });

    // Bounds of each exact sum, with room for their own rounding (a product
    // by a positive factor keeps the order of the sums).
    const double abajo = (1 - 0x1p-40) / (1 + E), arriba = (1 + 0x1p-40) / (1 - E);
    const float aMayor = *std::max_element(mayorColumna.begin(), mayorColumna.end());
    const float aMenor = *std::min_element(menorColumna.begin(), menorColumna.end());
    const double mayorAbajo = aMayor * abajo, menorArriba = aMenor * arriba;
    const bool bajoUno = aMenor * abajo < 1;
    auto dudaExtremo = [&](float a) {
        return a * arriba >= mayorAbajo || (bajoUno && a * abajo < 1) || (donde && a * abajo <= menorArriba);
    };

    // The exact sums of the points that may hold the largest or (below 1,
    // where the scale's smallest starts) the smallest sum; the others cannot.
    // Where the caller asks where the extremes lie, every point that may
    // hold the smallest sum is summed too (its level is the same either way).
    Puntos extremos;
    for (int c = 0; c < columnas; ++c)
        if (dudaExtremo(mayorColumna[std::size_t(c)]) || dudaExtremo(menorColumna[std::size_t(c)]))
            for (int r = 0; r < filas; ++r)
                if (dudaExtremo(aproximada[std::size_t(c) * paso + std::size_t(r)]))
                    extremos.poner(c, r);
    const std::vector<float> sumasExtremos = sumasExactas(p, eleccion, rejilla, extremos);
    float maximo = 0, minimo = 1;
    for (float s : sumasExtremos) {
        if (s > maximo)
            maximo = s;
        if (s < minimo)
            minimo = s;
    }
    if (donde) {
        *donde = {};
        for (std::size_t i = 0; i < extremos.size(); ++i) {
            const std::size_t j = std::size_t(extremos.columnas[i]) * std::size_t(filas) + std::size_t(extremos.filas[i]);
            donde->anotar(i == 0, j, sumasExtremos[i]);
        }
    }

    // A level from the bounds where both give it (every point's both
    // levels in the lanes); the exact sum elsewhere.
    const bool escalaValida = std::isfinite(maximo) && std::isfinite(minimo) &&
                              double(maximo) - double(minimo) > 0 && 1500 * (aMenor * abajo) >= minimo;
    if (escalaValida) {
        const EscalaCotas escala = escalaCotas(abajo, arriba, maximo, minimo);
        for (int c = 0; c < columnas; ++c)
            nivelesDeCotas(aproximada.data() + std::size_t(c) * paso, filas, escala,
                           grises + std::size_t(c) * std::size_t(filas));
    }
    Puntos dudosos;
    std::size_t siguienteExtremo = 0; // the extremes come in storage order too
    for (int c = 0; c < columnas; ++c) {
        // Most columns have a level everywhere: one look at their smallest.
        const std::int16_t *columna = grises + std::size_t(c) * std::size_t(filas);
        std::int16_t menor = 0;
        for (int r = 0; r < filas; ++r)
            menor = std::min(menor, columna[r]);
        if (escalaValida && menor >= 0)
            continue;
        while (siguienteExtremo < extremos.size() && extremos.columnas[siguienteExtremo] < c)
            ++siguienteExtremo;
        for (int r = 0; r < filas; ++r) {
            if (siguienteExtremo < extremos.size() && extremos.columnas[siguienteExtremo] == c &&
                extremos.filas[siguienteExtremo] == r) {
                ++siguienteExtremo;
                continue;
            }
            if (!escalaValida || columna[r] < 0)
                dudosos.poner(c, r);
        }
    }
    const std::vector<float> sumasDudosos = sumasExactas(p, eleccion, rejilla, dudosos);

    // The known sums' levels, in storage order, as nivelesGris gives them
    // (and its errors, on the first point that raises one, if the scale is
    // unusable).
    auto indice = [&](const Puntos &q, std::size_t i) {
        return i < q.size() ? std::size_t(q.columnas[i]) * std::size_t(filas) + std::size_t(q.filas[i]) : puntos;
    };
    for (std::size_t e = 0, u = 0; e < extremos.size() || u < dudosos.size();) {
        const std::size_t je = indice(extremos, e), ju = indice(dudosos, u);
        if (je < ju)
            grises[je] = std::min(nivelGris(sumasExtremos[e++], maximo, minimo), std::int16_t(kNivelBlanco));
        else
            grises[ju] = std::min(nivelGris(sumasDudosos[u++], maximo, minimo), std::int16_t(kNivelBlanco));
    }
    return true;
}
