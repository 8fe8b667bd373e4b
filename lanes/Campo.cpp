// SPDX-License-Identifier: GPL-3.0-or-later
#include "Campo.h"

#include "CampoPlano.h"
#include "Eleccion.h"
#include "Hilos.h"
#include "Lanes.h"
#include "Preparado.h"

#include <cmath>
#include <memory>
#include <vector>

// The fast path. What it saves over the plain one: the squared differences
// are the same for a whole column (x) or row (y) and are made once; points go
// through the lanes of a vector register and columns through all cores. The
// sum over the stars stays one chain per point in table order.

using namespace campo;

namespace {

template <typename T, typename Calcular, typename Plano>
void porColumnas(Camino camino, const Rejilla &rejilla, T *destino, const AlListo &alListo, Calcular calcular,
                 Plano plano)
{
    const int filas = rejilla.filas();
    const int columnas = rejilla.columnas();
    auto listo = [&](int c) {
        if (alListo)
            alListo(c);
    };
    if (camino == Camino::Plano) {
        for (int c = 0; c < columnas; ++c) {
            plano(c, destino + std::size_t(c) * std::size_t(filas));
            listo(c);
        }
        return;
    }
    // A column with a value that is not finite is made again by the plain
    // path, in order on the caller's thread: it raises the run-time error
    // there, as the plain computation would at that point.
    std::unique_ptr<bool[]> rehacer(new bool[std::size_t(columnas)]());
    enParaleloEnOrden(
        columnas,
        [&](int c) { rehacer[std::size_t(c)] = !calcular(c, destino + std::size_t(c) * std::size_t(filas)); },
        [&](int c) {
            if (rehacer[std::size_t(c)])
                plano(c, destino + std::size_t(c) * std::size_t(filas));
            listo(c);
        });
}

} // namespace

void sumasPorColumnas(Camino camino, const Rejilla &rejilla, const Astros &astros, float *sumas,
                      const AlListo &alListo)
{
    TablasPrestadas prestadas(rejilla);
    Preparado &p = *prestadas;
    Eleccion e;
    if (camino == Camino::Rapido) {
        preparar(p, rejilla, astros);
        e = elegir(p);
    }
    porColumnas(
        camino, rejilla, sumas, alListo,
        [&](int c, float *out) {
            if (!p.finito)
                return false;
            std::vector<float> columna(std::size_t(p.filasPad));
            sumasColumna(p, e, p.dx2.data() + std::size_t(c) * std::size_t(p.n), columna.data());
            bool finitas = true;
            for (int r = 0; r < p.filas; ++r) {
                out[r] = columna[std::size_t(r)];
                finitas = finitas && std::isfinite(out[r]);
            }
            return finitas;
        },
        [&](int c, float *out) { sumasPlanoColumna(rejilla, astros, c, out); });
}

void ganadoresPorColumnas(Camino camino, const Rejilla &rejilla, const Astros &astros, std::int32_t *ganadores,
                          const AlListo &alListo)
{
    TablasPrestadas prestadas(rejilla);
    Preparado &p = *prestadas;
    Eleccion e;
    if (camino == Camino::Rapido) {
        preparar(p, rejilla, astros);
        e = elegir(p);
        if (e.ganadoresAproximados) {
            prepararAproximado(p);
            prepararPoda(p);
        }
    }
    porColumnas(
        camino, rejilla, ganadores, alListo,
        [&](int c, std::int32_t *out) {
            if (!p.finito)
                return false;
            thread_local std::vector<std::int32_t> columna;
            thread_local std::vector<float> control;
            columna.resize(std::size_t(p.filasPad));
            control.resize(std::size_t(p.filasPad));
            ganadoresColumna(p, e, p.dx2.data() + std::size_t(c) * std::size_t(p.n), columna.data(),
                             control.data());
            bool finitas = true;
            for (int r = 0; r < p.filas; ++r) {
                out[r] = columna[std::size_t(r)];
                // The sum of all the pulls is finite exactly when every pull is.
                finitas = finitas && std::isfinite(control[std::size_t(r)]);
            }
            return finitas;
        },
        [&](int c, std::int32_t *out) { ganadoresPlanoColumna(rejilla, astros, c, out); });
}

void sumas(Camino camino, const Rejilla &rejilla, const Astros &astros, float *destino)
{
    sumasPorColumnas(camino, rejilla, astros, destino, {});
}

void ganadores(Camino camino, const Rejilla &rejilla, const Astros &astros, std::int32_t *destino)
{
    ganadoresPorColumnas(camino, rejilla, astros, destino, {});
}
