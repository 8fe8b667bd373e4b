// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preparado.h"

#include "Intensidad.h"
#include "Lanes.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The squared differences are the same for a whole column (x) or row (y):
// they are made once a run, here, and every kernel reads them.

namespace campo {

void preparar(Preparado &p, const Rejilla &rejilla, const Astros &astros)
{
    // The tables of the approximate pulls and of the pruning belong to the
    // run that makes them: emptied (their storage kept) until then.
    p.dy2f.clear();
    p.inversaMGf.clear();
    p.dy2fEscalada.clear();
    p.nPad = 0;
    p.dyMinBloque.clear();
    p.dyMaxBloque.clear();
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
