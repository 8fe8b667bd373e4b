// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preparado.h"

#include "Intensidad.h"
#include "Lanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

// The squared differences are the same for a whole column (x) or row (y):
// they are made once a run, here, and every kernel reads them.

namespace campo {

namespace {
bool mismosBits(const std::vector<float> &a, const std::vector<float> &b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

bool mismoOrigen(const Preparado::Origen &o, const Rejilla &rejilla, const Astros &astros, int lanes)
{
    return o.hecho && o.lanes == lanes && mismosBits(o.xs, rejilla.xs) && mismosBits(o.ys, rejilla.ys) &&
           mismosBits(o.x, astros.x) && mismosBits(o.y, astros.y) && mismosBits(o.m, astros.m);
}
} // namespace

void preparar(Preparado &p, const Rejilla &rejilla, const Astros &astros)
{
    const int lanes = lanesDouble();
    if (mismoOrigen(p.origen, rejilla, astros, lanes))
        return;
    p.origen.hecho = false; // until every table is made
    // The tables of the approximate pulls and of the pruning belong to the
    // field that makes them: emptied (their storage kept) until then.
    p.conAproximado = p.conSumasAproximadas = p.conPoda = p.conCotasMapa = false;
    p.dy2f.clear();
    p.inversaMGf.clear();
    p.dy2fEscalada.clear();
    p.bloquesMapa = p.bloquesMapaPad = 0;
    p.dyMenorMapa.clear();
    p.dyMayorMapa.clear();
    p.cotaSuperiorMapa.clear();
    p.cotaInferiorMapa.clear();
    p.nPad = 0;
    p.dyMinBloque.clear();
    p.dyMaxBloque.clear();
    p.finito = true;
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
    p.origen = {true, lanes, rejilla.xs, rejilla.ys, astros.x, astros.y, astros.m};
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
    // The pruning's padding beyond the stars, if made, stays.
    p.inversaMGf.resize(std::max(p.inversaMGf.size(), p.masaG.size()));
    for (std::size_t k = 0; k < p.masaG.size(); ++k)
        p.inversaMGf[k] = static_cast<float>(1 / p.masaG[k]);
}
} // namespace

void prepararAproximado(Preparado &p)
{
    if (!p.aproximable || std::exchange(p.conAproximado, true))
        return;
    p.dy2f.resize(p.dy2.size());
    for (std::size_t i = 0; i < p.dy2.size(); ++i)
        p.dy2f[i] = static_cast<float>(p.dy2[i]);
    inversasMG(p);
}

void prepararSumasAproximadas(Preparado &p)
{
    if (!p.aproximable || std::exchange(p.conSumasAproximadas, true))
        return;
    inversasMG(p);
    p.dy2fEscalada.resize(p.dy2.size());
    for (std::size_t k = 0; k < p.masaG.size(); ++k)
        for (std::size_t r = 0; r < std::size_t(p.filasPad); ++r) {
            const std::size_t i = k * std::size_t(p.filasPad) + r;
            p.dy2fEscalada[i] = static_cast<float>(p.dy2[i]) * p.inversaMGf[k];
        }
    const int alto = kAltoBloqueMapa;
    p.bloquesMapa = (p.filas + alto - 1) / alto;
    p.bloquesMapaPad = std::max(1, (p.bloquesMapa + 2 * kSinglesMapa - 1) / (2 * kSinglesMapa)) * 2 * kSinglesMapa;
    const std::size_t bloques = std::size_t(p.bloquesMapaPad);
    p.dyMenorMapa.resize(std::size_t(p.n) * bloques);
    p.dyMayorMapa.resize(p.dyMenorMapa.size());
    for (std::size_t k = 0; k < std::size_t(p.n); ++k) {
        const float *y = p.dy2fEscalada.data() + k * std::size_t(p.filasPad);
        float *menor = p.dyMenorMapa.data() + k * bloques, *mayor = p.dyMayorMapa.data() + k * bloques;
        for (int b = 0; b < p.bloquesMapa; ++b) {
            const auto [m, M] = std::minmax_element(y + b * alto, y + std::min(p.filas, (b + 1) * alto));
            menor[b] = *m;
            mayor[b] = *M;
        }
        std::fill(menor + p.bloquesMapa, menor + bloques, menor[0]);
        std::fill(mayor + p.bloquesMapa, mayor + bloques, mayor[0]);
    }
}

void prepararPoda(Preparado &p)
{
    if (!p.aproximable || std::exchange(p.conPoda, true))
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

namespace {
// The kept tables of this thread: two, the map's and the regions'.
struct Guardadas
{
    Preparado tablas[2];
    bool prestada[2] = {false, false};
    int ultima = 0; // the one lent last
};

Guardadas &guardadas()
{
    thread_local Guardadas g;
    return g;
}
} // namespace

TablasPrestadas::TablasPrestadas(const Rejilla &rejilla) : m_hueco(-1)
{
    Guardadas &g = guardadas();
    for (int h = 0; h < 2 && m_hueco < 0; ++h)
        if (!g.prestada[h] && mismosBits(g.tablas[h].origen.xs, rejilla.xs) &&
            mismosBits(g.tablas[h].origen.ys, rejilla.ys))
            m_hueco = h;
    if (m_hueco < 0 && !g.prestada[1 - g.ultima])
        m_hueco = 1 - g.ultima;
    if (m_hueco < 0)
        return; // both lent: this run's tables are its own
    g.prestada[m_hueco] = true;
    g.ultima = m_hueco;
    m_p = std::move(g.tablas[m_hueco]);
}

TablasPrestadas::~TablasPrestadas()
{
    if (m_hueco < 0)
        return;
    Guardadas &g = guardadas();
    g.tablas[m_hueco] = std::move(m_p);
    g.prestada[m_hueco] = false;
}

} // namespace campo
