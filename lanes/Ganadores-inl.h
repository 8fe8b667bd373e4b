// SPDX-License-Identifier: GPL-3.0-or-later
// The regions' winners: the star that pulls hardest at each point, by exact
// pulls of every star, or by approximate inverse pulls with the stars pruned
// for each block of rows (and the bounds that pruning reads).
//
// Compiled once for every instruction set through Lanes.cpp: the toggle guard
// lets Highway's foreach_target include it again for each target.
#if defined(VELMORA_LANES_GANADORES_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef VELMORA_LANES_GANADORES_INL_H_
#undef VELMORA_LANES_GANADORES_INL_H_
#else
#define VELMORA_LANES_GANADORES_INL_H_
#endif

#include <hwy/highway.h>

#include "PullExacto-inl.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

HWY_BEFORE_NAMESPACE();
namespace campo {
namespace HWY_NAMESPACE {

#if HWY_TARGET == HWY_SCALAR

void GanadoresEscalar(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    for (int r = 0; r < p.filas; ++r) {
        float maximo = 0, suma = 0;
        std::int32_t ganador = -1;
        for (int k = 0; k < p.n; ++k) {
            const float g = IntensidadEscalar(dx2[k], *dy2De(p, k, r), p.masa[std::size_t(k)]);
            suma += g;
            if (g > maximo) {
                maximo = g;
                ganador = k;
            }
        }
        out[r] = ganador;
        control[r] = suma;
    }
}

#else


// The star that pulls hardest at each point, with the sum of all the pulls as
// a check (finite exactly when every pull is). Plain variables, not a
// struct: scalable vectors (SVE) cannot be members.
HWY_INLINE void Competir(VF &maximo, VF &suma, VI &ganador, VF g, int k)
{
    const DI di;
    suma = hn::Add(suma, g);
    const auto mayor = hn::Gt(g, maximo);
    maximo = hn::IfThenElse(mayor, g, maximo);
    ganador = hn::IfThenElse(hn::RebindMask(di, mayor), hn::Set(di, k), ganador);
}

template <int A, int B>
void GanadoresColumna(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    const DD dd;
    const DF df;
    const DI di;
    const int N = int(hn::Lanes(dd));
    int r0 = 0;
    for (; r0 + 2 * N <= p.filasPad; r0 += 2 * N) {
        VF maxA = hn::Zero(df), sumA = hn::Zero(df), maxB = hn::Zero(df), sumB = hn::Zero(df);
        VI ganA = hn::Set(di, -1), ganB = hn::Set(di, -1);
        for (int k = 0; k < p.n; ++k) {
            const VD vdx = hn::Set(dd, dx2[k]);
            const VD vm = hn::Set(dd, p.masa[std::size_t(k)]);
            const VD vmG = hn::Set(dd, p.masaG[std::size_t(k)]);
            const double *f = dy2De(p, k, r0);
            Competir(maxA, sumA, ganA, Intensidad<A>(vdx, vm, vmG, hn::LoadU(dd, f)), k);
            Competir(maxB, sumB, ganB, Intensidad<B>(vdx, vm, vmG, hn::LoadU(dd, f + N)), k);
        }
        hn::StoreU(ganA, di, out + r0);
        hn::StoreU(sumA, df, control + r0);
        hn::StoreU(ganB, di, out + r0 + N);
        hn::StoreU(sumB, df, control + r0 + N);
    }
    for (; r0 < p.filasPad; r0 += N) {
        VF maximo = hn::Zero(df), suma = hn::Zero(df);
        VI ganador = hn::Set(di, -1);
        for (int k = 0; k < p.n; ++k)
            Competir(maximo, suma, ganador,
                     Intensidad<B>(hn::Set(dd, dx2[k]), hn::Set(dd, p.masa[std::size_t(k)]),
                                   hn::Set(dd, p.masaG[std::size_t(k)]), hn::LoadU(dd, dy2De(p, k, r0))),
                     k);
        hn::StoreU(ganador, di, out + r0);
        hn::StoreU(suma, df, control + r0);
    }
}

// A column's dx^2 in singles, for this thread's approximate pulls; padded
// stars (to nPad) infinitely far.
inline const float *ColumnaSingle(const Preparado &p, const double *dx2)
{
    thread_local std::vector<float> columna;
    columna.resize(std::size_t(std::max(p.n, p.nPad)));
    for (int k = 0; k < p.n; ++k)
        columna[std::size_t(k)] = static_cast<float>(dx2[k]);
    std::fill(columna.begin() + p.n, columna.end(), std::numeric_limits<float>::infinity());
    return columna.data();
}

// The exact pulls g of star k where en holds, against the largest so far:
// the first largest is kept, as in Competir.
HWY_INLINE void CompetirEn(hn::Mask<DF> en, VF g, VF &maximo, VI &ganador, int k)
{
    const DI di;
    const auto mayor = hn::And(hn::Gt(g, maximo), en);
    maximo = hn::IfThenElse(mayor, g, maximo);
    ganador = hn::IfThenElse(hn::RebindMask(di, mayor), hn::Set(di, k), ganador);
}

// The winners through approximate inverse pulls, on every vector set:
// b_j = (single(dx^2) + single(dy^2)) * single(1 / mG) in singles, four
// roundings of normal singles from s / (m G), so within 2^-22 of it; and the
// exact pull P_j (r rounded to single, so R within 2^-23 of s, three
// roundings after) lies within 2^-22.4 of m G / s: so P_j b_j lies within
// d = 2^-21.2 of 1. With B the smallest b_j at a point, reached by star i,
// P_i >= (1 - d) / B, and a star with b_j > B (1 + d) / (1 - d) pulls less
// than star i: it cannot win. single(B * kUmbral) stays above that bound. A
// first sweep finds B, its first star and the second smallest b_j: where
// that lies over B * kUmbral, star i pulls hardest, alone. Otherwise a
// second sweep works out the exact pulls of the stars at or under
// B * kUmbral only (two or three a point), in table order, and keeps the
// first largest, as the exact steps would. The caller makes sure every s,
// mG and pull lies well inside the normal singles (Preparado::aproximable),
// and so does every b_j (about the inverse of a pull); every pull is then
// finite, and the check sums are left at 0.
// Both sweeps run over the stars that may win somewhere in a block of some
// 16 rows only: b_j grows with dy^2 (every rounding keeps the order), so at
// every point of the block b_j lies between its values at the block's
// smallest and largest dy^2. The smallest value at the largest, L, is at
// least B at each point, so single(L * kUmbral) is at least the point's
// single(B * kUmbral); a star whose value at the smallest dy^2 lies over
// it neither is the smallest nor comes near it anywhere in the block.
// A dozen stars a block remain of 500.
constexpr float kUmbral = 1.0f + 0x1p-18f;

void GanadoresAproximados(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    using DF2 = hn::ScalableTag<float>;
    const DF2 d2;
    const DD dd;
    const DF df;
    const DI di;
    const hn::Half<DF2> dh;
    const hn::Rebind<std::int32_t, DF2> di2;
    using VF2 = hn::Vec<DF2>;
    using VI2 = hn::Vec<decltype(di2)>;
    const int N = int(hn::Lanes(dd));
    const int N2 = int(hn::Lanes(d2));
    const float *dx2f = ColumnaSingle(p, dx2);
    const float *inversaMG = p.inversaMGf.data();
    auto inversa = [&](int k, int r0) {
        const auto s = hn::Add(hn::Set(d2, dx2f[k]), hn::LoadU(d2, dy2fDe(p, k, r0)));
        return hn::Mul(s, hn::Set(d2, inversaMG[k]));
    };
    const VF2 infinito = hn::Set(d2, std::numeric_limits<float>::infinity());
    thread_local std::vector<std::int32_t> vivos;
    vivos.resize(std::size_t(p.nPad + N2));
    std::size_t cuantos = 0;

    // The first sweep: the smallest and second smallest inverse pulls, and
    // the first star of the smallest (plain variables, not a struct:
    // scalable vectors cannot be members).
    auto competir = [&](VF2 b, VF2 &B, VF2 &segundo, VI2 &primero, int k) {
        segundo = hn::Min(segundo, hn::Max(b, B));
        primero = hn::IfThenElse(hn::RebindMask(di2, hn::Lt(b, B)), hn::Set(di2, k), primero);
        B = hn::Min(B, b);
    };
    // The second sweep where more than one star may win.
    auto terminar = [&](int r0, VF2 B, VF2 segundo, VI2 primero) {
        const auto umbral = hn::Mul(B, hn::Set(d2, kUmbral));
        hn::StoreU(hn::Zero(df), df, control + r0);
        hn::StoreU(hn::Zero(df), df, control + r0 + N);
        if (HWY_LIKELY(hn::AllTrue(d2, hn::Gt(segundo, umbral)))) {
            // Only the first can win anywhere in this vector.
            hn::StoreU(primero, di2, out + r0);
            return;
        }
        VF maxA = hn::Zero(df), maxB = hn::Zero(df);
        VI ganA = hn::Set(di, -1), ganB = hn::Set(di, -1);
        for (std::size_t i = 0; i < cuantos; ++i) {
            const int k = vivos[i];
            const auto candidatos = hn::Le(inversa(k, r0), umbral);
            if (HWY_LIKELY(hn::AllFalse(d2, candidatos)))
                continue;
            const auto v = hn::VecFromMask(d2, candidatos);
            const VD vdx = hn::Set(dd, dx2[k]);
            const VD vm = hn::Set(dd, p.masa[std::size_t(k)]);
            const auto enA = hn::MaskFromVec(hn::BitCast(df, hn::LowerHalf(dh, v)));
            if (!hn::AllFalse(df, enA))
                CompetirEn(enA, IntensidadExacta(vdx, vm, hn::LoadU(dd, dy2De(p, k, r0))), maxA, ganA, k);
            const auto enB = hn::MaskFromVec(hn::BitCast(df, hn::UpperHalf(dh, v)));
            if (!hn::AllFalse(df, enB))
                CompetirEn(enB, IntensidadExacta(vdx, vm, hn::LoadU(dd, dy2De(p, k, r0 + N))), maxB, ganB, k);
        }
        hn::StoreU(ganA, di, out + r0);
        hn::StoreU(ganB, di, out + r0 + N);
    };

    const int alto = altoBloquePoda(N2);
    for (int b0 = 0; b0 < p.filasPad; b0 += alto) {
        // The stars that may pull hardest somewhere in this block of rows:
        // b_j at the block's nearest row is at most the bound of B that the
        // smallest b_j at the farthest rows gives (the others' b_j lie over
        // B * kUmbral at every point of the block).
        const std::size_t bloque = std::size_t(b0 / alto) * std::size_t(p.nPad);
        const float *cerca = p.dyMinBloque.data() + bloque, *lejos = p.dyMaxBloque.data() + bloque;
        auto cota = [&](const float *dy2, int k) {
            return hn::Mul(hn::Add(hn::LoadU(d2, dx2f + k), hn::LoadU(d2, dy2 + k)), hn::LoadU(d2, inversaMG + k));
        };
        VF2 menorLejos = infinito;
        for (int k = 0; k < p.nPad; k += N2)
            menorLejos = hn::Min(menorLejos, cota(lejos, k));
        const auto limite = hn::Set(d2, hn::GetLane(hn::MinOfLanes(d2, menorLejos)) * kUmbral);
        cuantos = 0;
        for (int k = 0; k < p.nPad; k += N2) {
            const auto vivo = hn::Le(cota(cerca, k), limite);
            // Few stars live: their bits one by one cost less than a compress.
            if (HWY_UNLIKELY(!hn::AllFalse(d2, vivo))) {
                std::uint8_t bytes[8] = {};
                hn::StoreMaskBits(d2, vivo, bytes);
                std::uint64_t bits;
                std::memcpy(&bits, bytes, sizeof bits);
                for (; bits != 0; bits &= bits - 1)
                    vivos[cuantos++] = k + std::countr_zero(bits);
            }
        }

        // The block's vectors of rows, two at a time where there are two.
        const int fin = std::min(b0 + alto, p.filasPad);
        int r0 = b0;
        for (; r0 + 2 * N2 <= fin; r0 += 2 * N2) {
            VF2 Ba = infinito, segundoA = infinito, Bb = infinito, segundoB = infinito;
            VI2 primeroA = hn::Set(di2, -1), primeroB = primeroA;
            for (std::size_t i = 0; i < cuantos; ++i) {
                const int k = vivos[i];
                competir(inversa(k, r0), Ba, segundoA, primeroA, k);
                competir(inversa(k, r0 + N2), Bb, segundoB, primeroB, k);
            }
            terminar(r0, Ba, segundoA, primeroA);
            terminar(r0 + N2, Bb, segundoB, primeroB);
        }
        for (; r0 < fin; r0 += N2) {
            VF2 B = infinito, segundo = infinito;
            VI2 primero = hn::Set(di2, -1);
            for (std::size_t i = 0; i < cuantos; ++i)
                competir(inversa(vivos[i], r0), B, segundo, primero, vivos[i]);
            terminar(r0, B, segundo, primero);
        }
    }
}

#endif // HWY_TARGET == HWY_SCALAR

// The smallest and largest dy2f of each block of alto rows, star by star
// (see prepararPoda): only the grid's rows, not the padding.
void CotasPodaHwy(const Preparado &p, int alto, float *menores, float *mayores)
{
    const int bloques = (p.filasPad + alto - 1) / alto;
    for (int k = 0; k < p.n; ++k)
        for (int b = 0; b < bloques; ++b) {
            const float *f = dy2fDe(p, k, b * alto);
            const int filas = std::min(alto, p.filas - b * alto);
            int r = 0;
            float menor = f[0], mayor = f[0];
#if HWY_TARGET != HWY_SCALAR
            using DF2 = hn::ScalableTag<float>;
            const DF2 d2;
            const int N2 = int(hn::Lanes(d2));
            if (filas >= N2) {
                auto vMenor = hn::LoadU(d2, f), vMayor = vMenor;
                for (r = N2; r + N2 <= filas; r += N2) {
                    const auto v = hn::LoadU(d2, f + r);
                    vMenor = hn::Min(vMenor, v);
                    vMayor = hn::Max(vMayor, v);
                }
                menor = hn::GetLane(hn::MinOfLanes(d2, vMenor));
                mayor = hn::GetLane(hn::MaxOfLanes(d2, vMayor));
            }
#endif
            for (; r < filas; ++r) {
                menor = std::min(menor, f[r]);
                mayor = std::max(mayor, f[r]);
            }
            menores[std::size_t(b) * std::size_t(p.nPad) + std::size_t(k)] = menor;
            mayores[std::size_t(b) * std::size_t(p.nPad) + std::size_t(k)] = mayor;
        }
}

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#endif // VELMORA_LANES_GANADORES_INL_H_
