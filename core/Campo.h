#pragma once

#include "Rejilla.h"

#include <cstdint>

// The numeric core of both analyses, free of widgets. Each function fills one
// value per grid point in storage order. The plain functions read like the
// law, one point at a time, stars in table order; the fast ones give the very
// same bits using vector lanes and all cores. A non-finite intensity or sum is
// reported as the run-time error the plain path raises.

// Which computation of the sums and winners a run uses; both give the same
// bits. The plain one is kept as the reference.
enum class Camino { Plano, Rapido };

// Sum over the stars, in table order, of Intensidad(m, Distancia(point, star)),
// rounded to single after every addition.
void sumasPlano(const Rejilla &rejilla, const Astros &astros, float *sumas);
void sumasRapido(const Rejilla &rejilla, const Astros &astros, float *sumas);

// Index of the star with the greatest intensity, the lower index on a tie,
// compared in single precision; -1 where there is no star.
void ganadoresPlano(const Rejilla &rejilla, const Astros &astros, std::int32_t *ganadores);
void ganadoresRapido(const Rejilla &rejilla, const Astros &astros, std::int32_t *ganadores);

// The vector width of the fast functions: the widest this processor has,
// unless a test or benchmark asks for a narrower one to check it too.
enum class AnchoVector { Automatico, Escalar, Avx2, Avx512 };
bool anchoVectorDisponible(AnchoVector ancho);
void usarAnchoVector(AnchoVector ancho);
const char *anchoVectorRapido();
