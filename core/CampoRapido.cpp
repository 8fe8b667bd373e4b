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

void preparar(Preparado &p, const Rejilla &rejilla, const Astros &astros)
{
    p.finito = true;
    const int lanes = lanesDouble();
    p.n = astros.cuenta();
    p.filas = rejilla.filas();
    p.filasPad = (p.filas + 2 * lanes - 1) / (2 * lanes) * (2 * lanes);
    p.dy2.resize(std::size_t(p.n) * std::size_t(p.filasPad));
    p.dx2.resize(std::size_t(rejilla.columnas()) * std::size_t(p.n));
    p.x.assign(astros.x.begin(), astros.x.end());
    p.y.assign(astros.y.begin(), astros.y.end());
    p.masa.resize(std::size_t(p.n));
    p.masaG.resize(std::size_t(p.n));
    const double infinito = std::numeric_limits<double>::infinity();
    double minM = infinito, maxM = 0;
    for (int k = 0; k < p.n; ++k) {
        p.masa[std::size_t(k)] = astros.m[std::size_t(k)];
        p.masaG[std::size_t(k)] = p.masa[std::size_t(k)] * kConstanteGravitatoria;
        minM = std::min(minM, p.masa[std::size_t(k)]);
        maxM = std::max(maxM, p.masa[std::size_t(k)]);
    }
    // Each star's r^2 lies between the sums of its smallest dx^2 and dy^2 and
    // of its largest ones.
    std::vector<double> minDx(std::size_t(p.n), infinito), maxDx(std::size_t(p.n), 0);
    for (int c = 0; c < rejilla.columnas(); ++c) {
        double *fila = &p.dx2[std::size_t(c) * std::size_t(p.n)];
        p.finito &= cuadrados(astros.x.data(), p.n, rejilla.xs[std::size_t(c)], fila);
        for (std::size_t k = 0; k < minDx.size(); ++k) {
            minDx[k] = std::min(minDx[k], fila[k]);
            maxDx[k] = std::max(maxDx[k], fila[k]);
        }
    }
    double sMin = infinito, sMax = 0;
    for (int k = 0; k < p.n && p.filas > 0; ++k) {
        double *columna = &p.dy2[std::size_t(k) * std::size_t(p.filasPad)];
        p.finito &= cuadrados(rejilla.ys.data(), p.filas, astros.y[std::size_t(k)], columna);
        std::fill(columna + p.filas, columna + p.filasPad, 1.0); // padding rows: any finite value
        const auto [menor, mayor] = std::minmax_element(columna, columna + p.filas);
        sMin = std::min(sMin, minDx[std::size_t(k)] + *menor);
        sMax = std::max(sMax, maxDx[std::size_t(k)] + *mayor);
    }
    // Where the root may be reached without the divider: every r^2 well
    // inside the single range, for the single-precision estimate.
    p.sinDivisor = p.finito && p.n > 0 && sMin >= 0x1p-60 && sMax <= 0x1p120;
    // And the division: every pull well inside the normal singles (R lies
    // within a factor 2 of r^2).
    const double gMin = minM * kConstanteGravitatoria / (2 * sMax);
    const double gMax = maxM * kConstanteGravitatoria / (sMin / 2);
    p.sinDivision = p.sinDivisor && minM > 0 && gMin >= 0x1p-120 && gMax <= 0x1p120;
    // The approximate pulls in singles: mG too, with room below the normals.
    p.pullMax = gMax;
    p.aproximable = p.sinDivision && minM * kConstanteGravitatoria >= 0x1p-100 &&
                    maxM * kConstanteGravitatoria <= 0x1p100;
}

Preparado preparar(const Rejilla &rejilla, const Astros &astros)
{
    Preparado p;
    preparar(p, rejilla, astros);
    return p;
}

namespace {
void inversasMG(Preparado &p)
{
    p.inversaMGf.resize(p.masaG.size());
    for (std::size_t k = 0; k < p.masaG.size(); ++k)
        p.inversaMGf[k] = static_cast<float>(1 / p.masaG[k]);
}
} // namespace

void prepararAproximado(Preparado &p)
{
    if (!p.aproximable)
        return;
    p.dy2f.resize(p.dy2.size());
    for (std::size_t i = 0; i < p.dy2.size(); ++i)
        p.dy2f[i] = static_cast<float>(p.dy2[i]);
    inversasMG(p);
}

void prepararSumasAproximadas(Preparado &p)
{
    if (!p.aproximable)
        return;
    inversasMG(p);
    p.dy2fEscalada.resize(p.dy2.size());
    for (std::size_t k = 0; k < p.masaG.size(); ++k)
        for (std::size_t r = 0; r < std::size_t(p.filasPad); ++r) {
            const std::size_t i = k * std::size_t(p.filasPad) + r;
            p.dy2fEscalada[i] = static_cast<float>(p.dy2[i]) * p.inversaMGf[k];
        }
}

void prepararPoda(Preparado &p)
{
    if (!p.aproximable)
        return;
    // Padded stars have 1/mG = 1 and, through an infinite dx^2, never count.
    p.nPad = (p.n + 63) / 64 * 64;
    p.inversaMGf.resize(std::size_t(p.nPad), 1.0f);
    const int alto = altoBloquePoda(2 * lanesDouble());
    const int bloques = (p.filasPad + alto - 1) / alto;
    p.dyMinBloque.assign(std::size_t(bloques) * std::size_t(p.nPad), 0.0f);
    p.dyMaxBloque.assign(p.dyMinBloque.size(), 0.0f);
    cotasPoda(p, alto, p.dyMinBloque.data(), p.dyMaxBloque.data());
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
    TablasPrestadas prestadas;
    Preparado &p = *prestadas;
    if (camino == Camino::Rapido)
        preparar(p, rejilla, astros);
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
    TablasPrestadas prestadas;
    Preparado &p = *prestadas;
    if (camino == Camino::Rapido) {
        preparar(p, rejilla, astros);
        prepararAproximado(p);
        prepararPoda(p);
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
