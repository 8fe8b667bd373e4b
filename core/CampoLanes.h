// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fast path's lanes share: the tables made once per run and the
// per-column kernels of each instruction set. Internal to the numeric core.

#include "Campo.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace campo {

struct Preparado
{
    int n = 0;
    int filas = 0;
    int filasPad = 0;
    std::vector<double> dx2;  // columns x n, squared column differences
    std::vector<double> dy2;  // n x filasPad, squared row differences
    std::vector<double> x, y;  // the stars' coordinates widened to double
    std::vector<double> masa;  // mass widened to double
    std::vector<double> masaG; // mass times G, rounded once
    bool finito = true;        // no difference overflowed single precision
    bool sinDivisor = false;   // every r^2 lies where the root may leave the divider
    bool sinDivision = false;  // every pull lies where the division may leave it too
    // For the approximate pulls (prepararAproximado):
    std::vector<float> dy2f;   // dy2 rounded to single
    std::vector<float> inversaMGf; // 1 / masaG rounded to single
    // For the map's approximate sums (prepararSumasAproximadas): dy2f times
    // inversaMGf, in singles.
    std::vector<float> dy2fEscalada;
    bool aproximable = false;  // every s, mG and pull well inside the normal singles
    double pullMax = 0;        // a bound of every pull (with sinDivision)
    // For the winners' pruning (prepararPoda): the stars padded to nPad, and
    // for each block of rows (altoBloquePoda) and star the smallest and
    // largest dy2f of the block's rows (bloque * nPad + k).
    int nPad = 0;
    std::vector<float> dyMinBloque, dyMaxBloque;
};

Preparado preparar(const Rejilla &rejilla, const Astros &astros);
// The same into p, reusing its storage.
void preparar(Preparado &p, const Rejilla &rejilla, const Astros &astros);

// The tables of the last run on this thread, kept for the next one: made
// anew each run they cost page faults and, with helper threads about, the
// flushes of freed memory. A run borrows them and gives them back; a run
// started meanwhile (from a progress report) makes its own.
class TablasPrestadas
{
public:
    TablasPrestadas() : m_p(std::move(guardadas())) {}
    ~TablasPrestadas() { guardadas() = std::move(m_p); }
    Preparado &operator*() { return m_p; }

private:
    static Preparado &guardadas()
    {
        thread_local Preparado p;
        return p;
    }
    Preparado m_p;
};

// Adds what the approximate pulls need.
void prepararAproximado(Preparado &p);
// Adds what the map's approximate sums need.
void prepararSumasAproximadas(Preparado &p);
// Adds, after prepararAproximado, what the winners' pruning needs.
void prepararPoda(Preparado &p);
// The winners prune the stars for blocks of some 16 rows, a whole number of
// vectors of so many singles.
inline int altoBloquePoda(int singles)
{
    return (16 + singles - 1) / singles * singles;
}

inline const double *dy2De(const Preparado &p, int k, int r0)
{
    return &p.dy2[std::size_t(k) * p.filasPad + r0];
}

inline const float *dy2fDe(const Preparado &p, int k, int r0)
{
    return &p.dy2f[std::size_t(k) * p.filasPad + r0];
}

// One column on the best (or forced) instruction set: sums (out), or winners
// (out) with the sum of all pulls (control, finite exactly when every pull
// is; left at 0 by the approximate pulls, which prepararPoda allows); rows
// padded to filasPad, a multiple of twice lanesDouble() (the singles of one
// vector).
void sumasColumna(const Preparado &p, const double *dx2, float *out);
void ganadoresColumna(const Preparado &p, const double *dx2, std::int32_t *out, float *control);
// Sums at scattered points (xs[i], ys[i]), singles widened, for a count of
// points that is a multiple of lanesDouble().
void sumasPuntos(const Preparado &p, const double *xs, const double *ys, int puntos, float *out);
// Sums over the stars of approximate pulls in singles (needs
// prepararSumasAproximadas and p.aproximable), and the bound d of one
// approximate pull's relative error on this instruction set; 0 where there
// are none.
void sumasAproximadas(const Preparado &p, const double *dx2, float *out);
double errorAproximado();
// |single(v - fijo)|^2 for a run of coordinates v (the sign of a difference
// does not change its rounding); false if one overflowed the singles.
bool cuadrados(const float *varios, int n, float fijo, double *destino);
// For prepararPoda: the smallest and largest dy2f of each block of alto
// rows, star by star, at bloque * nPad + k.
void cotasPoda(const Preparado &p, int alto, float *menores, float *mayores);
// Doubles in one vector of the instruction set in use.
int lanesDouble();

} // namespace campo
