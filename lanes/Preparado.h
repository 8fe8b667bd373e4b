// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tables the fast path's lanes read, made once per run. Internal to the
// fast path; Campo.h is the interface.

#include "Rejilla.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace campo {

// The tables depend only on the grid, the stars' positions and masses and
// the vector width: preparar keeps them when these are the very same bits as
// last time (a handler run again on the same field and view), and makes all
// of them anew otherwise (the approximate pulls' and the pruning's tables
// emptied, until their own preparar* fills them): nothing of another field
// is ever read.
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
    bool aproximable = false;  // every s, mG and pull well inside the normal singles
    double pullMax = 0;        // a bound of every pull (with sinDivision)
    // For the approximate pulls (prepararAproximado):
    std::vector<float> dy2f;       // dy2 rounded to single
    std::vector<float> inversaMGf; // 1 / masaG rounded to single
    // For the map's approximate sums (prepararSumasAproximadas): dy2f times
    // inversaMGf, in singles; and for each star and block of kAltoBloqueMapa rows
    // the smallest and largest of them over the block's rows (k *
    // bloquesMapaPad + bloque, a multiple of two vectors; the padding blocks
    // repeat the first).
    std::vector<float> dy2fEscalada;
    int bloquesMapa = 0, bloquesMapaPad = 0;
    std::vector<float> dyMenorMapa, dyMayorMapa;
    // Made by the map's first run on these tables: for each group of four
    // columns and block, bounds of its sums (cotasBloquesMapa).
    std::vector<float> cotaSuperiorMapa, cotaInferiorMapa;
    // For the winners' pruning (prepararPoda): the stars padded to nPad, and
    // for each block of rows (altoBloquePoda) and star the smallest and
    // largest dy2f of the block's rows (bloque * nPad + k).
    int nPad = 0;
    std::vector<float> dyMinBloque, dyMaxBloque;
    // What they were made from, and which of the preparar* have been done.
    struct Origen
    {
        bool hecho = false;
        int lanes = 0;
        std::vector<float> xs, ys, x, y, m;
    } origen;
    bool conAproximado = false, conSumasAproximadas = false, conPoda = false, conCotasMapa = false;
};

Preparado preparar(const Rejilla &rejilla, const Astros &astros);
// The same into p, reusing its storage.
void preparar(Preparado &p, const Rejilla &rejilla, const Astros &astros);

// The tables of the last runs on this thread, kept for the next ones: the
// map's grid and the regions' each keep theirs, so that a handler run again
// on the same field and view makes none (made anew they also cost page
// faults and, with helper threads about, the flushes of freed memory). A run
// borrows the tables of its grid, or the older of the two, and gives them
// back; a run started meanwhile (from a progress report) finds them lent and
// makes its own.
class TablasPrestadas
{
public:
    explicit TablasPrestadas(const Rejilla &rejilla);
    ~TablasPrestadas();
    Preparado &operator*() { return m_p; }

private:
    int m_hueco;
    Preparado m_p;
};

// Adds what the approximate pulls need (where the table is aproximable).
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

// The map's approximate sums work in vectors of at most this many singles
// (on AVX-512 the halves of its vectors, whose operations more ports take),
// and bound its sums over blocks of kAltoBloqueMapa rows, a whole number of
// them.
inline constexpr int kSinglesMapa = 8;
inline constexpr int kAltoBloqueMapa = 8;

inline const double *dy2De(const Preparado &p, int k, int r0)
{
    return &p.dy2[std::size_t(k) * p.filasPad + r0];
}

inline const float *dy2fDe(const Preparado &p, int k, int r0)
{
    return &p.dy2f[std::size_t(k) * p.filasPad + r0];
}

} // namespace campo
