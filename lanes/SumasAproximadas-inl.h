// SPDX-License-Identifier: GPL-3.0-or-later
// The map's approximate sums: pulls in singles from a refined reciprocal
// estimate, with a proven bound of their error (x86's vector sets only; the
// other processors' estimates have other bounds), for the grey levels'
// bounds (GrisesRapidos).
//
// Compiled once for every instruction set through Lanes.cpp: the toggle guard
// lets Highway's foreach_target include it again for each target.
#if defined(VELMORA_LANES_SUMAS_APROXIMADAS_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef VELMORA_LANES_SUMAS_APROXIMADAS_INL_H_
#undef VELMORA_LANES_SUMAS_APROXIMADAS_INL_H_
#else
#define VELMORA_LANES_SUMAS_APROXIMADAS_INL_H_
#endif

#include <hwy/highway.h>

#include "PullExacto-inl.h"

#include <algorithm>
#include <limits>
#include <vector>

HWY_BEFORE_NAMESPACE();
namespace campo {
namespace HWY_NAMESPACE {

// The approximate pulls of the map's sums: a = rcp(s') in singles, the
// reciprocal refined (see Reciproco), with s' = single(dx^2) / mG +
// single(dy^2) / mG, each quotient a product by single(1 / mG). Each term
// lies within three roundings (the single, 1 / mG, the product) of its
// share of s / (m G), their sum one more: s' within 2^-22 of s / (m G) (a
// term below the normal singles errs by 2^-150 at most, against an s' of
// at least 2^-119). On x86's vector sets the reciprocal starts from the
// rcpps/rcp14 estimates; on EMU128 (the browser's) it is a correctly rounded
// division, which the Newton step leaves within a few roundings, far inside
// the same bound. The estimates of other processors have other bounds: they
// have none of these sums.
#if (HWY_ARCH_X86 && HWY_TARGET != HWY_SCALAR) || HWY_TARGET == HWY_EMU128
constexpr bool kAproximado = true;
#else
constexpr bool kAproximado = false;
#endif

// AVX-512's estimate (rcp14) errs by less than 2^-14, the older sets' (rcpps)
// by up to 1.5 * 2^-12: the first is used as it stands, the second refined.
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
constexpr bool kEstimacionFina = true;
HWY_INLINE hn::Vec256<float> Estimacion(hn::Vec256<float> s)
{
    return hn::Vec256<float>{_mm256_rcp14_ps(s.raw)};
}
#else
constexpr bool kEstimacionFina = false;
#endif
template <class V>
HWY_INLINE V Estimacion(V s)
{
    return hn::ApproximateReciprocal(s);
}

// The reciprocal of the approximate pulls. From rcp14 (AVX-512), the
// estimate itself: with s' within 2^-22 and the exact pull within 2^-22.4,
// d below 1.0625 * 2^-14. Elsewhere the estimate refined by one Newton step
// in singles, y + y (1 - s y), which leaves its square plus a few roundings:
// below 2^-21.5 from rcpps (also where the multiply-add is a product and a
// sum), and from a correctly rounded quotient (EMU128) a few units of 2^-24;
// d below 2^-20.
// Refined on every set where asked (kRefinar): d below 2^-20 then.
template <bool kRefinar, class V>
HWY_INLINE V Reciproco(V s)
{
    const V y = Estimacion(s);
    if constexpr (kEstimacionFina && !kRefinar)
        return y;
    else
        return hn::MulAdd(y, hn::NegMulAdd(s, y, hn::Set(hn::DFromV<V>(), 1.0f)), y);
}

#if HWY_TARGET != HWY_SCALAR

// dx^2 / mG in singles of the C columns from c0, star by star and, within a
// star, column by column (k * C + j), for this thread's approximate sums.
template <int C>
inline const float *ColumnasEscaladas(const Preparado &p, int c0)
{
    thread_local std::vector<float> escaladas;
    escaladas.resize(std::size_t(p.n) * C);
    for (int j = 0; j < C; ++j) {
        const double *dx2 = p.dx2.data() + std::size_t(c0 + j) * std::size_t(p.n);
        for (int k = 0; k < p.n; ++k)
            escaladas[std::size_t(k) * C + std::size_t(j)] =
                static_cast<float>(dx2[k]) * p.inversaMGf[std::size_t(k)];
    }
    return escaladas.data();
}

// The approximate pull of a star at some rows: 1 / s' in singles, s' the
// column's share x plus the rows' y.
template <bool kRefinar = false, class V>
HWY_INLINE V PullAproximado(V x, V y)
{
    return Reciproco<kRefinar>(hn::Add(x, y));
}

// Sums of the approximate pulls of a column, in table order, in singles.
// An approximate pull lies within 2^-22 of m G / s besides the reciprocal's
// own error, and the exact pull within 2^-22.4 of m G / s: so within d (see
// ErrorAproximadoHwy) of the exact pull; the sum within d plus the roundings
// of n - 1 additions, its own and the exact sum's. x86 and EMU128 only
// (kAproximado). Each point's sum is the same chain of the same operations
// however many columns or rows are worked side by side: four columns share
// every load of a star's rows (two vectors of rows, eight sums in registers).
// Rows desde .. hasta - 1, both multiples of the vector.
template <bool kRefinar>
void SumasAproximadasUna(const Preparado &p, int c, int desde, int hasta, float *out)
{
    using DF2 = hn::CappedTag<float, kSinglesMapa>;
    const DF2 d2;
    const int N2 = int(hn::Lanes(d2));
    const float *x = ColumnasEscaladas<1>(p, c);
    const std::size_t paso = std::size_t(p.filasPad);
    int r0 = desde;
    for (; r0 + 2 * N2 <= hasta; r0 += 2 * N2) {
        auto a = hn::Zero(d2), b = hn::Zero(d2);
        for (int k = 0; k < p.n; ++k) {
            const float *y = p.dy2fEscalada.data() + std::size_t(k) * paso + std::size_t(r0);
            const auto xk = hn::Set(d2, x[k]);
            a = hn::Add(a, PullAproximado<kRefinar>(xk, hn::LoadU(d2, y)));
            b = hn::Add(b, PullAproximado<kRefinar>(xk, hn::LoadU(d2, y + N2)));
        }
        hn::StoreU(a, d2, out + r0);
        hn::StoreU(b, d2, out + r0 + N2);
    }
    for (; r0 < hasta; r0 += N2) {
        auto a = hn::Zero(d2);
        for (int k = 0; k < p.n; ++k) {
            const float *y = p.dy2fEscalada.data() + std::size_t(k) * paso + std::size_t(r0);
            a = hn::Add(a, PullAproximado<kRefinar>(hn::Set(d2, x[k]), hn::LoadU(d2, y)));
        }
        hn::StoreU(a, d2, out + r0);
    }
}

// Four columns from c, out column by column (a stride of filasPad).
template <bool kRefinar>
void SumasAproximadasCuatro(const Preparado &p, int c, int desde, int hasta, float *out)
{
    using DF2 = hn::CappedTag<float, kSinglesMapa>;
    const DF2 d2;
    const int N2 = int(hn::Lanes(d2));
    const float *x = ColumnasEscaladas<4>(p, c);
    const std::size_t paso = std::size_t(p.filasPad);
    int r0 = desde;
    for (; r0 + 2 * N2 <= hasta; r0 += 2 * N2) {
        // Vectors one by one: scalable ones cannot be held in an array.
        auto a0 = hn::Zero(d2), a1 = a0, a2 = a0, a3 = a0;
        auto b0 = a0, b1 = a0, b2 = a0, b3 = a0;
        for (int k = 0; k < p.n; ++k) {
            const float *y = p.dy2fEscalada.data() + std::size_t(k) * paso + std::size_t(r0);
            const auto ya = hn::LoadU(d2, y), yb = hn::LoadU(d2, y + N2);
            const float *xk = x + std::size_t(k) * 4;
            const auto x0 = hn::Set(d2, xk[0]), x1 = hn::Set(d2, xk[1]);
            const auto x2 = hn::Set(d2, xk[2]), x3 = hn::Set(d2, xk[3]);
            a0 = hn::Add(a0, PullAproximado<kRefinar>(x0, ya));
            b0 = hn::Add(b0, PullAproximado<kRefinar>(x0, yb));
            a1 = hn::Add(a1, PullAproximado<kRefinar>(x1, ya));
            b1 = hn::Add(b1, PullAproximado<kRefinar>(x1, yb));
            a2 = hn::Add(a2, PullAproximado<kRefinar>(x2, ya));
            b2 = hn::Add(b2, PullAproximado<kRefinar>(x2, yb));
            a3 = hn::Add(a3, PullAproximado<kRefinar>(x3, ya));
            b3 = hn::Add(b3, PullAproximado<kRefinar>(x3, yb));
        }
        hn::StoreU(a0, d2, out + r0);
        hn::StoreU(b0, d2, out + r0 + N2);
        hn::StoreU(a1, d2, out + paso + r0);
        hn::StoreU(b1, d2, out + paso + r0 + N2);
        hn::StoreU(a2, d2, out + 2 * paso + r0);
        hn::StoreU(b2, d2, out + 2 * paso + r0 + N2);
        hn::StoreU(a3, d2, out + 3 * paso + r0);
        hn::StoreU(b3, d2, out + 3 * paso + r0 + N2);
    }
    // A last single vector of rows: four sums in registers.
    if (r0 < hasta) {
        auto a0 = hn::Zero(d2), a1 = a0, a2 = a0, a3 = a0;
        for (int k = 0; k < p.n; ++k) {
            const auto ya = hn::LoadU(d2, p.dy2fEscalada.data() + std::size_t(k) * paso + std::size_t(r0));
            const float *xk = x + std::size_t(k) * 4;
            a0 = hn::Add(a0, PullAproximado<kRefinar>(hn::Set(d2, xk[0]), ya));
            a1 = hn::Add(a1, PullAproximado<kRefinar>(hn::Set(d2, xk[1]), ya));
            a2 = hn::Add(a2, PullAproximado<kRefinar>(hn::Set(d2, xk[2]), ya));
            a3 = hn::Add(a3, PullAproximado<kRefinar>(hn::Set(d2, xk[3]), ya));
        }
        hn::StoreU(a0, d2, out + r0);
        hn::StoreU(a1, d2, out + paso + r0);
        hn::StoreU(a2, d2, out + 2 * paso + r0);
        hn::StoreU(a3, d2, out + 3 * paso + r0);
    }
}

// The columns c0 .. c0 + cuantas - 1, four at a time where juntas is 4,
// rows desde .. hasta - 1; refined where asked.
template <bool kRefinar>
void SumasAproximadasColumnas(const Preparado &p, int c0, int cuantas, float *out, int juntas, int desde, int hasta)
{
    const std::size_t paso = std::size_t(p.filasPad);
    int j = 0;
    if (juntas == 4)
        for (; j + 4 <= cuantas; j += 4)
            SumasAproximadasCuatro<kRefinar>(p, c0 + j, desde, hasta, out + std::size_t(j) * paso);
    for (; j < cuantas; ++j)
        SumasAproximadasUna<kRefinar>(p, c0 + j, desde, hasta, out + std::size_t(j) * paso);
}

void SumasAproximadasHwy(const Preparado &p, int c0, int cuantas, float *out, int juntas, int desde, int hasta,
                         bool refinadas)
{
    if (refinadas)
        SumasAproximadasColumnas<true>(p, c0, cuantas, out, juntas, desde, hasta);
    else
        SumasAproximadasColumnas<false>(p, c0, cuantas, out, juntas, desde, hasta);
}

// The bounds of the map's sums over blocks of points: for each group of four
// columns from g0 (grupos of them) and each block of kAltoBloqueMapa rows, the
// approximate sums with each star's smallest s' over the block (U) and its
// largest (L). Each is the sum of a column's share and a row's share of the
// block, so the s' of a point of the grid, where the pull's bound holds; and
// every point's s' lies above the first (below the second), the sum of two
// shares no smaller (no larger) in singles. So each exact sum of the block
// lies within E of U from below and of L from above (see grisesRapidos).
// Out: group by group, bloquesMapaPad blocks each.
void CotasBloquesMapaHwy(const Preparado &p, int columnas, int g0, int grupos, float *U, float *L)
{
    using DF2 = hn::CappedTag<float, kSinglesMapa>;
    const DF2 d2;
    const int N2 = int(hn::Lanes(d2));
    const std::size_t bloques = std::size_t(p.bloquesMapaPad);
    thread_local std::vector<float> xMenor, xMayor;
    xMenor.resize(std::size_t(p.n));
    xMayor.resize(std::size_t(p.n));
    for (int g = g0; g < g0 + grupos; ++g) {
        const int c0 = g * 4, c1 = std::min(columnas, c0 + 4);
        // Each column's shares as the sums' kernels make them, star by star.
        std::fill(xMenor.begin(), xMenor.end(), std::numeric_limits<float>::infinity());
        std::fill(xMayor.begin(), xMayor.end(), 0.0f);
        for (int c = c0; c < c1; ++c) {
            const float *x = ColumnasEscaladas<1>(p, c);
            for (std::size_t k = 0; k < xMenor.size(); ++k) {
                xMenor[k] = std::min(xMenor[k], x[k]);
                xMayor[k] = std::max(xMayor[k], x[k]);
            }
        }
        float *u = U + std::size_t(g - g0) * bloques, *l = L + std::size_t(g - g0) * bloques;
        // Two vectors of blocks at a time (bloquesMapaPad is a multiple of
        // two), four sums in registers.
        for (std::size_t b = 0; b < bloques; b += 2 * std::size_t(N2)) {
            auto su = hn::Zero(d2), sl = su, tu = su, tl = su;
            for (int k = 0; k < p.n; ++k) {
                const std::size_t i = std::size_t(k) * bloques + b;
                const auto xu = hn::Set(d2, xMenor[std::size_t(k)]), xl = hn::Set(d2, xMayor[std::size_t(k)]);
                su = hn::Add(su, PullAproximado(xu, hn::LoadU(d2, &p.dyMenorMapa[i])));
                sl = hn::Add(sl, PullAproximado(xl, hn::LoadU(d2, &p.dyMayorMapa[i])));
                tu = hn::Add(tu, PullAproximado(xu, hn::LoadU(d2, &p.dyMenorMapa[i + std::size_t(N2)])));
                tl = hn::Add(tl, PullAproximado(xl, hn::LoadU(d2, &p.dyMayorMapa[i + std::size_t(N2)])));
            }
            hn::StoreU(su, d2, u + b);
            hn::StoreU(sl, d2, l + b);
            hn::StoreU(tu, d2, u + b + std::size_t(N2));
            hn::StoreU(tl, d2, l + b + std::size_t(N2));
        }
    }
}

#endif // HWY_TARGET != HWY_SCALAR

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#endif // VELMORA_LANES_SUMAS_APROXIMADAS_INL_H_
