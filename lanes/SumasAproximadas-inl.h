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

// The reciprocal of the approximate pulls: the estimate refined by one
// Newton step in singles, y + y (1 - s y), which leaves its square plus a
// few roundings: below 2^-21.5 from either x86 estimate (also where the
// multiply-add is a product and a sum), and from a correctly rounded
// quotient (EMU128) a few units of 2^-24; d below 2^-20.
template <class V>
HWY_INLINE V Reciproco(V s)
{
    const V y = hn::ApproximateReciprocal(s);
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
template <class V>
HWY_INLINE V PullAproximado(V x, V y)
{
    return Reciproco(hn::Add(x, y));
}

// Sums of the approximate pulls of a column, in table order, in singles.
// An approximate pull lies within 2^-22 of m G / s besides the reciprocal's
// own error, and the exact pull within 2^-22.4 of m G / s: so within d (see
// ErrorAproximadoHwy) of the exact pull; the sum within d plus the roundings
// of n - 1 additions, its own and the exact sum's. x86 and EMU128 only
// (kAproximado). Each point's sum is the same chain of the same operations
// however many columns are worked side by side: four columns share every
// load of a star's rows (two vectors of rows, eight sums in registers).
void SumasAproximadasUna(const Preparado &p, int c, float *out)
{
    using DF2 = hn::ScalableTag<float>;
    const DF2 d2;
    const int N2 = int(hn::Lanes(d2));
    const float *x = ColumnasEscaladas<1>(p, c);
    const std::size_t paso = std::size_t(p.filasPad);
    int r0 = 0;
    for (; r0 + 2 * N2 <= p.filasPad; r0 += 2 * N2) {
        auto a = hn::Zero(d2), b = hn::Zero(d2);
        for (int k = 0; k < p.n; ++k) {
            const float *y = p.dy2fEscalada.data() + std::size_t(k) * paso + std::size_t(r0);
            const auto xk = hn::Set(d2, x[k]);
            a = hn::Add(a, PullAproximado(xk, hn::LoadU(d2, y)));
            b = hn::Add(b, PullAproximado(xk, hn::LoadU(d2, y + N2)));
        }
        hn::StoreU(a, d2, out + r0);
        hn::StoreU(b, d2, out + r0 + N2);
    }
    for (; r0 < p.filasPad; r0 += N2) {
        auto a = hn::Zero(d2);
        for (int k = 0; k < p.n; ++k) {
            const float *y = p.dy2fEscalada.data() + std::size_t(k) * paso + std::size_t(r0);
            a = hn::Add(a, PullAproximado(hn::Set(d2, x[k]), hn::LoadU(d2, y)));
        }
        hn::StoreU(a, d2, out + r0);
    }
}

// Four columns from c, out column by column (a stride of filasPad).
void SumasAproximadasCuatro(const Preparado &p, int c, float *out)
{
    using DF2 = hn::ScalableTag<float>;
    const DF2 d2;
    const int N2 = int(hn::Lanes(d2));
    const float *x = ColumnasEscaladas<4>(p, c);
    const std::size_t paso = std::size_t(p.filasPad);
    int r0 = 0;
    for (; r0 + 2 * N2 <= p.filasPad; r0 += 2 * N2) {
        // Vectors one by one: scalable ones cannot be held in an array.
        auto a0 = hn::Zero(d2), a1 = a0, a2 = a0, a3 = a0;
        auto b0 = a0, b1 = a0, b2 = a0, b3 = a0;
        for (int k = 0; k < p.n; ++k) {
            const float *y = p.dy2fEscalada.data() + std::size_t(k) * paso + std::size_t(r0);
            const auto ya = hn::LoadU(d2, y), yb = hn::LoadU(d2, y + N2);
            const float *xk = x + std::size_t(k) * 4;
            const auto x0 = hn::Set(d2, xk[0]), x1 = hn::Set(d2, xk[1]);
            const auto x2 = hn::Set(d2, xk[2]), x3 = hn::Set(d2, xk[3]);
            a0 = hn::Add(a0, PullAproximado(x0, ya));
            b0 = hn::Add(b0, PullAproximado(x0, yb));
            a1 = hn::Add(a1, PullAproximado(x1, ya));
            b1 = hn::Add(b1, PullAproximado(x1, yb));
            a2 = hn::Add(a2, PullAproximado(x2, ya));
            b2 = hn::Add(b2, PullAproximado(x2, yb));
            a3 = hn::Add(a3, PullAproximado(x3, ya));
            b3 = hn::Add(b3, PullAproximado(x3, yb));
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
    // A last single vector of rows: column by column, as one column does.
    if (r0 < p.filasPad)
        for (int j = 0; j < 4; ++j)
            for (int r = r0; r < p.filasPad; r += N2) {
                auto a = hn::Zero(d2);
                for (int k = 0; k < p.n; ++k) {
                    const float *y = p.dy2fEscalada.data() + std::size_t(k) * paso + std::size_t(r);
                    a = hn::Add(a, PullAproximado(hn::Set(d2, x[std::size_t(k) * 4 + std::size_t(j)]),
                                                  hn::LoadU(d2, y)));
                }
                hn::StoreU(a, d2, out + std::size_t(j) * paso + r);
            }
}

// The columns c0 .. c0 + cuantas - 1, four at a time where juntas is 4.
void SumasAproximadasHwy(const Preparado &p, int c0, int cuantas, float *out, int juntas)
{
    const std::size_t paso = std::size_t(p.filasPad);
    int j = 0;
    if (juntas == 4)
        for (; j + 4 <= cuantas; j += 4)
            SumasAproximadasCuatro(p, c0 + j, out + std::size_t(j) * paso);
    for (; j < cuantas; ++j)
        SumasAproximadasUna(p, c0 + j, out + std::size_t(j) * paso);
}

#endif // HWY_TARGET != HWY_SCALAR

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#endif // VELMORA_LANES_SUMAS_APROXIMADAS_INL_H_
