// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CampoPlano.h"
#include "Rejilla.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Both analyses' numbers over a grid, by either path. Each function fills
// one value per grid point in storage order. The plain path (CampoPlano.h)
// reads like the law, one point at a time, stars in table order; the fast
// one gives the very same bits using vector lanes and all cores (which of
// its kernels runs is decided in Eleccion.h). A non-finite intensity or sum
// is reported as the run-time error the plain path raises.

// Which computation of the sums and winners a run uses; both give the same
// bits. The plain one is kept as the reference.
enum class Camino { Plano, Rapido };

// Sum over the stars, in table order, of Intensidad(m, Distancia(point, star)),
// rounded to single after every addition.
void sumas(Camino camino, const Rejilla &rejilla, const Astros &astros, float *sumas);

// Index of the star with the greatest intensity, the lower index on a tie,
// compared in single precision; -1 where there is no star.
void ganadores(Camino camino, const Rejilla &rejilla, const Astros &astros, std::int32_t *ganadores);

// The same, column by column: alListo(c) is called on the caller's thread
// for c = 0, 1, 2, ... in order, as soon as column c's values are in place,
// while the other columns are still being computed. An exception thrown by
// alListo stops the run and comes out here.
using AlListo = std::function<void(int columna)>;
void sumasPorColumnas(Camino camino, const Rejilla &rejilla, const Astros &astros, float *sumas,
                      const AlListo &alListo);
void ganadoresPorColumnas(Camino camino, const Rejilla &rejilla, const Astros &astros, std::int32_t *ganadores,
                          const AlListo &alListo);

// The vector instruction sets the fast path was built for on this
// architecture, best first, and the one it uses: the best this processor
// has, unless a test or benchmark forces another.
struct ObjetivoVector
{
    std::int64_t id;
    std::string nombre; // "AVX3" (AVX-512), "AVX2", "SSE4", "NEON", "SVE", "SCALAR", ...
    bool disponible;    // this processor can run it
};
std::vector<ObjetivoVector> objetivosVector();
// Forces one instruction set (0: back to the best); false if the processor
// cannot run it, and nothing changes.
bool usarObjetivoVector(std::int64_t id);
bool usarObjetivoVector(const std::string &nombre);
std::string objetivoVectorActual();
