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

// A column's dx^2 / mG in singles, star by star, for this thread's
// approximate sums.
inline const float *ColumnaEscalada(const Preparado &p, const double *dx2)
{
    thread_local std::vector<float> columna;
    columna.resize(std::size_t(p.n));
    for (int k = 0; k < p.n; ++k)
        columna[std::size_t(k)] = static_cast<float>(dx2[k]) * p.inversaMGf[std::size_t(k)];
    return columna.data();
}

// The approximate pulls of star k at the rows from r0: 1 / s' in singles.
template <class DF2>
HWY_INLINE hn::Vec<DF2> PullAproximado(DF2 d2, const Preparado &p, const float *dx2e, int k, int r0)
{
    const float *dy2e = p.dy2fEscalada.data() + std::size_t(k) * std::size_t(p.filasPad) + std::size_t(r0);
    return Reciproco(hn::Add(hn::Set(d2, dx2e[k]), hn::LoadU(d2, dy2e)));
}


// Sums of the approximate pulls of a column, in table order, in singles.
// An approximate pull lies within 2^-22 of m G / s besides the reciprocal's
// own error, and the exact pull within 2^-22.4 of m G / s: so within d (see
// ErrorAproximadoHwy) of the exact pull; the sum within d plus the roundings
// of n - 1 additions, its own and the exact sum's. x86 only (kAproximado).
void SumasAproximadasHwy(const Preparado &p, const double *dx2, float *out)
{
    using DF2 = hn::ScalableTag<float>;
    const DF2 d2;
    const int N2 = int(hn::Lanes(d2));
    const float *dx2e = ColumnaEscalada(p, dx2);
    int r0 = 0;
    for (; r0 + 2 * N2 <= p.filasPad; r0 += 2 * N2) {
        auto a = hn::Zero(d2), b = hn::Zero(d2);
        for (int k = 0; k < p.n; ++k) {
            a = hn::Add(a, PullAproximado(d2, p, dx2e, k, r0));
            b = hn::Add(b, PullAproximado(d2, p, dx2e, k, r0 + N2));
        }
        hn::StoreU(a, d2, out + r0);
        hn::StoreU(b, d2, out + r0 + N2);
    }
    for (; r0 < p.filasPad; r0 += N2) {
        auto a = hn::Zero(d2);
        for (int k = 0; k < p.n; ++k)
            a = hn::Add(a, PullAproximado(d2, p, dx2e, k, r0));
        hn::StoreU(a, d2, out + r0);
    }
}

#endif // HWY_TARGET != HWY_SCALAR

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#endif // VELMORA_LANES_SUMAS_APROXIMADAS_INL_H_
