// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which kernel runs: decided here, once a run, from the path asked, the
// instruction set in use and the table; the kernels only follow it. Every
// choice gives the same bits, the plain steps' (the proofs are beside the
// kernels). The choices, in the order they are made:
//
//  1. The path. Camino::Plano runs core's plain steps, point by point, and
//     nothing below applies (Campo.cpp).
//  2. The instruction set: the best this processor has, or the one forced
//     (usarObjetivoVector, VELMORA_OBJETIVO): on x86-64 AVX3 (AVX-512),
//     AVX2, SSE4, SSSE3; on arm64 SVE2, SVE, NEON; in the browser EMU128;
//     SCALAR everywhere (Objetivos.cpp, Highway's dispatch).
//  3. The exact pull, in two chains side by side (modoA, modoB; on SCALAR
//     one point at a time, always on the divider):
//       Divisor     root and division on the divide unit: any table;
//       RaizAparte  the root from a reciprocal-root estimate (x86 AVX2, AVX3),
//                   where every r^2 lies in [2^-60, 2^120] (sinDivisor);
//       SinDivisor  the division too (AVX3), where every pull also lies in
//                   [2^-120, 2^120] (sinDivision).
//     AVX3 takes SinDivisor and RaizAparte, AVX2 RaizAparte and Divisor,
//     the rest Divisor in both, as far as the table allows.
//  4. The regions' winners: approximate inverse pulls, with the stars
//     pruned for each block of rows, on every vector set where every s, mG
//     and pull is a normal single well inside its range (aproximable);
//     otherwise the exact pulls of every star.
//  5. The map's grey levels: from bounds by approximate sums (GrisesRapidos)
//     on the x86 vector sets and EMU128, whose reciprocals have a proven
//     error bound, where the table is aproximable and the bound of the sums
//     stays small (on AVX-512 from the estimate as it stands, refined where
//     the wider bound leaves levels in doubt); otherwise the exact sums and
//     nivelesGris.
//  6. A column with a value that is not finite is made again by the plain
//     path, which raises the run-time error there (Campo.cpp).

namespace campo {

struct Preparado;

enum ModoPull : int { Divisor = 0, RaizAparte = 1, SinDivisor = 2 };

// What an instruction set offers: its two best modes of the exact pull, its
// approximate winners, and the relative error of one approximate pull of
// the map's sums, as they come and refined (0: it has none).
struct Capacidades
{
    ModoPull modoA = Divisor, modoB = Divisor;
    bool ganadoresAproximados = false;
    double errorSumasAproximadas = 0;
    double errorSumasRefinadas = 0;
};

struct Eleccion
{
    ModoPull modoA = Divisor, modoB = Divisor;
    bool ganadoresAproximados = false;
    bool grisesPorCotas = false;
    // The bound of one approximate sum's relative error against the exact
    // sum (with grisesPorCotas), as it comes and refined.
    double errorSumas = 0, errorSumasRefinadas = 0;
};

// The choice for a run over these tables on the instruction set in use.
Eleccion elegir(const Preparado &p);
// The same for what a set offers (tests walk every combination).
Eleccion elegir(const Preparado &p, const Capacidades &c);

} // namespace campo
