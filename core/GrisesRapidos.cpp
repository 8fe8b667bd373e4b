// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrisesRapidos.h"

#include "CampoLanes.h"
#include "Grises.h"
#include "Hilos.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace campo;
using Herramienta::nivelGris;

namespace {

// Exact sums at some rows of one column: those rows' squared differences
// copied into a small table, through the exact kernel.
void sumasEnFilas(const Preparado &p, int columna, const std::vector<int> &filas, float *sumas)
{
    const double *dx2 = p.dx2.data() + std::size_t(columna) * std::size_t(p.n);
    thread_local std::vector<float> salida;
    // Many rows: the whole column costs less than copying them out.
    if (3 * filas.size() >= std::size_t(p.filas)) {
        salida.resize(std::size_t(p.filasPad));
        sumasColumna(p, dx2, salida.data());
        for (std::size_t i = 0; i < filas.size(); ++i)
            sumas[i] = salida[std::size_t(filas[i])];
        return;
    }
    thread_local Preparado q;
    const int lanes = lanesDouble();
    q.n = p.n;
    q.filas = int(filas.size());
    q.filasPad = (q.filas + 2 * lanes - 1) / (2 * lanes) * (2 * lanes);
    q.dy2.assign(std::size_t(q.n) * std::size_t(q.filasPad), 1.0);
    for (int k = 0; k < q.n; ++k)
        for (int i = 0; i < q.filas; ++i)
            q.dy2[std::size_t(k) * std::size_t(q.filasPad) + std::size_t(i)] = *dy2De(p, k, filas[std::size_t(i)]);
    q.masa = p.masa;
    q.masaG = p.masaG;
    q.finito = p.finito;
    q.sinDivisor = p.sinDivisor;
    q.sinDivision = p.sinDivision;
    salida.resize(std::size_t(q.filasPad));
    sumasColumna(q, dx2, salida.data());
    std::copy_n(salida.begin(), q.filas, sumas);
}

} // namespace

bool grisesRapidos(const Rejilla &rejilla, const Astros &astros, std::int16_t *grises, const AlListo &alListo)
{
    const double d = errorAproximado();
    if (d == 0)
        return false;
    TablasPrestadas prestadas;
    Preparado &p = *prestadas;
    preparar(p, rejilla, astros);
    const int n = p.n;
    const int filas = p.filas;
    const int columnas = rejilla.columnas();
    const std::size_t puntos = std::size_t(filas) * std::size_t(columnas);
    // The approximate sum lies within E of the exact one: d for each pull,
    // and n - 1 roundings in singles for each of the two sums.
    const double E = d + 2.2 * double(n) * 0x1p-24;
    if (!p.aproximable || puntos == 0 || E > 0x1p-8 || !(double(n) * p.pullMax * 1500 <= 0x1p120))
        return false;
    prepararAproximado(p);

    std::vector<float> aproximada(puntos);
    enParaleloEnOrden(
        columnas,
        [&](int c) {
            thread_local std::vector<float> columna;
            columna.resize(std::size_t(p.filasPad));
            sumasAproximadas(p, p.dx2.data() + std::size_t(c) * std::size_t(n), columna.data());
            std::copy_n(columna.begin(), filas, aproximada.begin() + std::ptrdiff_t(c) * filas);
        },
        alListo);

    // Bounds of each exact sum, with room for their own rounding.
    const double abajo = (1 - 0x1p-40) / (1 + E), arriba = (1 + 0x1p-40) / (1 - E);
    double mayorAbajo = 0;
    bool bajoUno = false;
    for (float a : aproximada) {
        mayorAbajo = std::max(mayorAbajo, a * abajo);
        bajoUno = bajoUno || a * abajo < 1;
    }

    // The exact sums of the points that may hold the largest or (below 1,
    // where the smallest starts) the smallest sum; the others cannot.
    std::vector<float> exacta(puntos);
    std::vector<char> conocida(puntos, 0);
    std::vector<std::vector<int>> pendientes(static_cast<std::size_t>(columnas));
    for (std::size_t j = 0; j < puntos; ++j)
        if (aproximada[j] * arriba >= mayorAbajo || (bajoUno && aproximada[j] * abajo < 1))
            pendientes[j / std::size_t(filas)].push_back(int(j % std::size_t(filas)));
    auto resolver = [&] {
        enParaleloEnOrden(
            columnas,
            [&](int c) {
                const std::vector<int> &lista = pendientes[std::size_t(c)];
                if (lista.empty())
                    return;
                thread_local std::vector<float> sumas;
                sumas.resize(lista.size());
                sumasEnFilas(p, c, lista, sumas.data());
                for (std::size_t i = 0; i < lista.size(); ++i) {
                    const std::size_t j = std::size_t(c) * std::size_t(filas) + std::size_t(lista[i]);
                    exacta[j] = sumas[i];
                    conocida[j] = 1;
                }
            },
            {});
        for (std::vector<int> &lista : pendientes)
            lista.clear();
    };
    resolver();
    float maximo = 0, minimo = 1;
    for (std::size_t j = 0; j < puntos; ++j)
        if (conocida[j]) {
            if (exacta[j] > maximo)
                maximo = exacta[j];
            if (exacta[j] < minimo)
                minimo = exacta[j];
        }

    // A level from the bounds where both give it; the exact sum elsewhere.
    // Column by column over all cores: each column writes its own list.
    const bool escalaValida = std::isfinite(maximo) && std::isfinite(minimo) && double(maximo) - double(minimo) > 0;
    enParaleloEnOrden(
        columnas,
        [&](int c) {
            for (int r = 0; r < filas; ++r) {
                const std::size_t j = std::size_t(c) * std::size_t(filas) + std::size_t(r);
                if (conocida[j])
                    continue;
                bool fijado = false;
                if (escalaValida) {
                    try {
                        const std::int16_t g = nivelGris(aproximada[j] * arriba, maximo, minimo);
                        if (g == nivelGris(aproximada[j] * abajo, maximo, minimo)) {
                            grises[j] = g;
                            fijado = true;
                        }
                    } catch (...) {
                        // A bound out of range: the exact sum decides.
                    }
                }
                if (!fijado)
                    pendientes[std::size_t(c)].push_back(r);
            }
        },
        {});
    resolver();
    // The known sums' levels, as nivelesGris gives them (and its errors, on
    // the first point that raises one, if the scale is unusable).
    for (std::size_t j = 0; j < puntos; ++j)
        if (conocida[j])
            grises[j] = nivelGris(exacta[j], maximo, minimo);
    return true;
}
