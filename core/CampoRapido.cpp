// SPDX-License-Identifier: GPL-3.0-or-later
#include "Campo.h"

#include "CampoLanes.h"
#include "CampoPlano.h"
#include "Hilos.h"
#include "Intensidad.h"

#include <hwy/highway.h>
#include <hwy/targets.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// The fast path. What it saves over the plain one: the squared differences
// are the same for a whole column (x) or row (y) and are made once; points go
// through the lanes of a vector register and columns through all cores. The
// sum over the stars stays one chain per point in table order.

namespace campo {

namespace {
// The squared differences |single(v - fijo)|^2 of a run of coordinates and
// one more (the sign of a difference does not change its rounding), with
// their extremes; false if one overflowed the singles. Written so that the
// compiler can put it in vector lanes.
bool cuadrados(const float *varios, int n, float fijo, double *destino, double &minimo, double &maximo)
{
    bool finito = true;
    double menor = minimo, mayor = maximo;
    for (int i = 0; i < n; ++i) {
        const float d = std::fabs(static_cast<float>(double(varios[i]) - double(fijo)));
        finito &= d <= std::numeric_limits<float>::max();
        const double q = double(d) * double(d);
        destino[i] = q;
        menor = q < menor ? q : menor;
        mayor = q > mayor ? q : mayor;
    }
    minimo = menor;
    maximo = mayor;
    return finito;
}
} // namespace

Preparado preparar(const Rejilla &rejilla, const Astros &astros)
{
    Preparado p;
    const int lanes = lanesDouble();
    p.n = astros.cuenta();
    p.filas = rejilla.filas();
    p.filasPad = (p.filas + lanes - 1) / lanes * lanes;
    p.dy2.assign(std::size_t(p.n) * std::size_t(p.filasPad), 1.0);
    p.dx2.resize(std::size_t(rejilla.columnas()) * std::size_t(p.n));
    p.masa.resize(std::size_t(p.n));
    p.masaG.resize(std::size_t(p.n));
    double minM = std::numeric_limits<double>::infinity(), maxM = 0;
    double minDy = std::numeric_limits<double>::infinity(), maxDy = 0;
    double minDx = minDy, maxDx = 0;
    for (int k = 0; k < p.n; ++k) {
        p.masa[std::size_t(k)] = astros.m[std::size_t(k)];
        p.masaG[std::size_t(k)] = p.masa[std::size_t(k)] * kConstanteGravitatoria;
        minM = std::min(minM, p.masa[std::size_t(k)]);
        maxM = std::max(maxM, p.masa[std::size_t(k)]);
        p.finito &= cuadrados(rejilla.ys.data(), p.filas, astros.y[std::size_t(k)],
                              &p.dy2[std::size_t(k) * std::size_t(p.filasPad)], minDy, maxDy);
    }
    for (int c = 0; c < rejilla.columnas(); ++c)
        p.finito &= cuadrados(astros.x.data(), p.n, rejilla.xs[std::size_t(c)],
                              &p.dx2[std::size_t(c) * std::size_t(p.n)], minDx, maxDx);
    // Where the root may be reached without the divider: every r^2 well
    // inside the single range, for the single-precision estimate.
    const double sMin = minDx + minDy, sMax = maxDx + maxDy;
    p.sinDivisor = p.finito && p.n > 0 && sMin >= 0x1p-60 && sMax <= 0x1p120;
    // And the division: every pull well inside the normal singles (R lies
    // within a factor 2 of r^2).
    const double gMin = minM * kConstanteGravitatoria / (2 * sMax);
    const double gMax = maxM * kConstanteGravitatoria / (sMin / 2);
    p.sinDivision = p.sinDivisor && minM > 0 && gMin >= 0x1p-120 && gMax <= 0x1p120;
    return p;
}

} // namespace campo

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
    Preparado p;
    if (camino == Camino::Rapido)
        p = preparar(rejilla, astros);
    porColumnas(
        camino, rejilla, sumas, alListo,
        [&](int c, float *out) {
            if (!p.finito)
                return false;
            std::vector<float> columna(std::size_t(p.filasPad));
            sumasColumna(p, p.dx2.data() + std::size_t(c) * std::size_t(p.n), columna.data());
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
    Preparado p;
    if (camino == Camino::Rapido)
        p = preparar(rejilla, astros);
    porColumnas(
        camino, rejilla, ganadores, alListo,
        [&](int c, std::int32_t *out) {
            if (!p.finito)
                return false;
            std::vector<std::int32_t> columna(std::size_t(p.filasPad));
            std::vector<float> control(std::size_t(p.filasPad));
            ganadoresColumna(p, p.dx2.data() + std::size_t(c) * std::size_t(p.n), columna.data(), control.data());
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

// --- the instruction sets -----------------------------------------------------

namespace {
// What the processor itself supports, read before any test forces a set.
std::int64_t soportadosReales()
{
    static const std::int64_t reales = hwy::SupportedTargets();
    return reales;
}
} // namespace

std::vector<ObjetivoVector> objetivosVector()
{
    const std::int64_t reales = soportadosReales();
    std::vector<ObjetivoVector> lista;
    for (std::int64_t resto = HWY_TARGETS; resto != 0; resto &= resto - 1) {
        const std::int64_t id = resto & -resto; // lower bits are the better sets
        lista.push_back({id, hwy::TargetName(id), (reales & id) != 0});
    }
    return lista;
}

bool usarObjetivoVector(std::int64_t id)
{
    const std::int64_t reales = soportadosReales();
    if (id == 0) {
        hwy::SetSupportedTargetsForTest(0);
        return true;
    }
    if ((id & (id - 1)) != 0 || !(reales & HWY_TARGETS & id))
        return false;
    hwy::SetSupportedTargetsForTest(id);
    return true;
}

bool usarObjetivoVector(const std::string &nombre)
{
    for (const ObjetivoVector &o : objetivosVector()) {
        std::string a = o.nombre, b = nombre;
        std::transform(a.begin(), a.end(), a.begin(), ::tolower);
        std::transform(b.begin(), b.end(), b.begin(), ::tolower);
        if (a == b)
            return usarObjetivoVector(o.id);
    }
    return false;
}

std::string objetivoVectorActual()
{
    soportadosReales();
    const std::int64_t activos = hwy::SupportedTargets() & HWY_TARGETS;
    return activos ? hwy::TargetName(activos & -activos) : "SCALAR";
}
