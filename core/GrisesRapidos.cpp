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

// The exact sums of the points listed in pendientes (rows, column by
// column), over all cores: a column with many of them whole, the rest
// gathered point by point.
void sumasExactas(const Preparado &p, std::vector<std::vector<int>> &pendientes, std::vector<float> &exacta,
                  std::vector<char> &conocida)
{
    const int filas = p.filas;
    std::vector<int> llenas;
    std::vector<std::int32_t> columnas, filasSueltas;
    for (std::size_t c = 0; c < pendientes.size(); ++c) {
        const std::vector<int> &lista = pendientes[c];
        // Many rows: the whole column costs less than gathering them.
        if (3 * lista.size() >= std::size_t(filas)) {
            llenas.push_back(int(c));
            continue;
        }
        for (int r : lista) {
            columnas.push_back(std::int32_t(c));
            filasSueltas.push_back(r);
        }
    }
    // The list runs to a whole number of vectors on its last point, in
    // pieces of some vectors each.
    const std::size_t sueltos = columnas.size();
    const std::size_t lanes = std::size_t(lanesDouble()), trozo = 16 * lanes;
    if (sueltos > 0) {
        const std::size_t relleno = (sueltos + lanes - 1) / lanes * lanes;
        columnas.resize(relleno, columnas.back());
        filasSueltas.resize(relleno, filasSueltas.back());
    }
    const int trozos = int((columnas.size() + trozo - 1) / trozo);
    enParaleloEnOrden(
        int(llenas.size()) + trozos,
        [&](int i) {
            thread_local std::vector<float> sumas;
            if (i < int(llenas.size())) {
                const int c = llenas[std::size_t(i)];
                sumas.resize(std::size_t(p.filasPad));
                sumasColumna(p, p.dx2.data() + std::size_t(c) * std::size_t(p.n), sumas.data());
                for (int r : pendientes[std::size_t(c)]) {
                    const std::size_t j = std::size_t(c) * std::size_t(filas) + std::size_t(r);
                    exacta[j] = sumas[std::size_t(r)];
                    conocida[j] = 1;
                }
                return;
            }
            const std::size_t desde = std::size_t(i - int(llenas.size())) * trozo;
            const std::size_t cuantos = std::min(trozo, columnas.size() - desde);
            sumas.resize(cuantos);
            sumasPuntos(p, columnas.data() + desde, filasSueltas.data() + desde, int(cuantos), sumas.data());
            for (std::size_t t = 0; t < cuantos && desde + t < sueltos; ++t) {
                const std::size_t j = std::size_t(columnas[desde + t]) * std::size_t(filas) +
                                      std::size_t(filasSueltas[desde + t]);
                exacta[j] = sumas[t];
                conocida[j] = 1;
            }
        },
        {});
    for (std::vector<int> &lista : pendientes)
        lista.clear();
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
    sumasExactas(p, pendientes, exacta, conocida);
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
    sumasExactas(p, pendientes, exacta, conocida);
    // The known sums' levels, as nivelesGris gives them (and its errors, on
    // the first point that raises one, if the scale is unusable).
    for (std::size_t j = 0; j < puntos; ++j)
        if (conocida[j])
            grises[j] = nivelGris(exacta[j], maximo, minimo);
    return true;
}
