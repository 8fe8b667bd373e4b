// SPDX-License-Identifier: GPL-3.0-or-later
// The exact pull of a star at a vector of points, in the lanes, with the bits
// of the plain steps of Distancia and Intensidad:
//   s = dx^2 + dy^2 (double), r = single(sqrt(s)), R = double(r)^2,
//   pull = single((m / R) * G).
// The sum, the products and (on the divider) the division are the very same
// correctly rounded operations. The root, and on AVX-512 half of the
// divisions, are reached another way, to leave the divide unit, which is
// the bottleneck of this loop:
//
// The root without the divider. From an estimate y0 of 1/sqrt(s) (relative
// error below 2^-14 for AVX-512's rsqrt14, below 1.5 * 2^-12 + 2^-24 for x86's
// single rsqrtps of the single nearest s) coupled Newton steps
//   g = s y0, h = y0 / 2;  e = 1/2 - g h;  g += g e;  h += h e
// turn a relative error d into 3/2 d^2 plus a few 2^-53: one step from
// rsqrt14, two from rsqrtps leave |g - sqrt(s)| < 2^-27 sqrt(s). Let t be g
// cut to single (its low 29 bits cleared) and u the single's unit at t.
// Then sqrt(s) lies within u/4 of [t, t + u), so the single nearest it is t
// or t + u (at a power of two the single below t is t - u/2, and the point
// halfway to it, t - u/4, is still out of reach), and it is t + u exactly
// when sqrt(s) > t + u/2. That midpoint has 25 significant bits, its square
// 50, so mid^2 - s by one multiply-add has the sign of the exact difference
// (and is +0 on a tie, where the even one of t and t + u wins; see
// kEmpateAparte).
// This needs s where single(sqrt(s)) is a normal single and the estimate
// is valid: the caller checks that every s lies in [2^-60, 2^120]
// (Preparado::sinDivisor) and takes the divider's root otherwise.
//
// The division without the divider (AVX-512 only; the kernel keeps half of
// the divisions on the divider, so that it and the multiply-add units work
// side by side). y1 = y0 + y0 e is 1/sqrt(s) within 2^-27, so r0 = y1^2 is
// 1/R within 2^-22.8 (R and s differ by at most 2^-23 of R). One Newton step
// e' = 1 - R r0, r1 = r0 + r0 e' leaves 2^-45.6, and p = (m G) r1 lies within
// 2^-45.4 of the exact m G / R, which the plain steps' double t reaches
// within 2 * 2^-53; so p and t are less than 2^8 units in the last place
// apart. Rounding to single changes only at a point halfway between two
// singles, a double whose low 29 bits are 1 followed by 28 zeros; where p
// is more than kHolgura = 2^10 units from that pattern, single(p) =
// single(t). A vector with a lane nearer (about one lane in 2^18) takes the
// divider's steps. This needs t where the singles are normal: the caller
// checks the pulls' bounds (Preparado::sinDivision).
//
// Compiled once for every instruction set through Lanes.cpp: the toggle guard
// lets Highway's foreach_target include it again for each target.
#if defined(VELMORA_LANES_PULL_EXACTO_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef VELMORA_LANES_PULL_EXACTO_INL_H_
#undef VELMORA_LANES_PULL_EXACTO_INL_H_
#else
#define VELMORA_LANES_PULL_EXACTO_INL_H_
#endif

#include <hwy/highway.h>

#include "Intensidad.h"
#include "Preparado.h"

#include <cmath>
#include <cstdint>

HWY_BEFORE_NAMESPACE();
namespace campo {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using DD = hn::ScalableTag<double>;
using DF = hn::Rebind<float, DD>;
using DI = hn::Rebind<std::int32_t, DD>;
using DU = hn::Rebind<std::uint64_t, DD>;
using VD = hn::Vec<DD>;
using VF = hn::Vec<DF>;
using VI = hn::Vec<DI>;

using DFI = hn::RebindToSigned<DF>;

// The exact steps, all on correctly rounded operations.
HWY_INLINE VF IntensidadExacta(VD dx2, VD m, VD dy2)
{
    const DD dd;
    const DF df;
    const VD s = hn::Add(dx2, dy2);
    const VD rd = hn::PromoteTo(dd, hn::DemoteTo(df, hn::Sqrt(s)));
    const VD q = hn::Div(m, hn::Mul(rd, rd));
    return hn::DemoteTo(df, hn::Mul(q, hn::Set(dd, kConstanteGravitatoria)));
}

// An estimate of 1/sqrt(s): AVX-512 has one for doubles (14 bits); the other
// x86 sets take it from the single-precision one (12 bits), which needs one
// more Newton step. Other processors keep the root on the divider (kModoA).
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
constexpr int kPasosNewton = 1;
HWY_INLINE VD EstimacionRaizInversa(VD s)
{
    return VD{_mm512_rsqrt14_pd(s.raw)};
}
#else
constexpr int kPasosNewton = 2;
HWY_INLINE VD EstimacionRaizInversa(VD s)
{
    return hn::PromoteTo(DD(), hn::ApproximateReciprocalSqrt(hn::DemoteTo(DF(), s)));
}
#endif

// How a tie (mid^2 = s, the even one of t and t + u wins) is settled: on
// AVX-512, where 512-bit shifts have one port and compares another, by
// sending the vector to the divider's root; elsewhere in the lanes.
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
constexpr bool kEmpateAparte = true;
#else
constexpr bool kEmpateAparte = false;
#endif

// single(sqrt(s)) as a double, without the divider (see the opening
// comment); y1 gets 1/sqrt(s) within 2^-27 (with one Newton step), empate
// the lanes with a tie left to the caller.
HWY_INLINE VD RaizSingle(VD s, VD &y1, hn::Mask<DD> &empate)
{
    const DD dd;
    const DU du;
    const VD y0 = EstimacionRaizInversa(s);
    const VD medio = hn::Set(dd, 0.5);
    VD g = hn::Mul(s, y0);
    VD h = hn::Mul(medio, y0);
    VD e = hn::NegMulAdd(g, h, medio);
    g = hn::MulAdd(g, e, g);
    if constexpr (kPasosNewton == 2) {
        h = hn::MulAdd(h, e, h);
        e = hn::NegMulAdd(g, h, medio);
        g = hn::MulAdd(g, e, g);
    }
    y1 = hn::MulAdd(y0, e, y0);
    const auto corte = hn::AndNot(hn::Set(du, (1ull << 29) - 1), hn::BitCast(du, g));
    const VD mitad = hn::BitCast(dd, hn::Or(corte, hn::Set(du, 1ull << 28)));
    const VD d = hn::MulSub(mitad, mitad, s);
    const auto arriba = hn::Add(corte, hn::Set(du, 1ull << 29));
    if constexpr (kEmpateAparte) {
        empate = hn::Eq(d, hn::Zero(dd));
        return hn::BitCast(dd, hn::IfThenElse(hn::RebindMask(du, hn::Lt(d, hn::Zero(dd))), arriba, corte));
    } else {
        // Up when d < 0, or on a tie (d = +0, never -0) when t is odd: the
        // sign of bits(d) - (t odd) as an integer.
        empate = hn::FirstN(dd, 0);
        const auto impar = hn::And(hn::ShiftRight<29>(corte), hn::Set(du, 1));
        const auto signo = hn::ShiftRight<63>(hn::Sub(hn::BitCast(du, d), impar));
        return hn::BitCast(dd, hn::Add(corte, hn::ShiftLeft<29>(signo)));
    }
}

// The exact steps with the root off the divider.
HWY_INLINE VF IntensidadRaizSingle(VD dx2, VD m, VD dy2)
{
    const DD dd;
    const DF df;
    const VD s = hn::Add(dx2, dy2);
    VD y1;
    hn::Mask<DD> empate;
    VD rd = RaizSingle(s, y1, empate);
    if constexpr (kEmpateAparte)
        if (HWY_UNLIKELY(!hn::AllFalse(dd, empate)))
            rd = hn::PromoteTo(dd, hn::DemoteTo(df, hn::Sqrt(s)));
    const VD q = hn::Div(m, hn::Mul(rd, rd));
    return hn::DemoteTo(df, hn::Mul(q, hn::Set(dd, kConstanteGravitatoria)));
}

constexpr std::uint64_t kHolgura = 1u << 10;

// Root and division off the divider; mG is the mass times G.
HWY_INLINE VF IntensidadSinDivisor(VD dx2, VD m, VD mG, VD dy2)
{
    const DD dd;
    const DF df;
    const DU du;
    const VD s = hn::Add(dx2, dy2);
    VD y1;
    hn::Mask<DD> empate;
    const VD rd = RaizSingle(s, y1, empate);
    const VD R = hn::Mul(rd, rd);
    const VD r0 = hn::Mul(y1, y1);
    const VD r1 = hn::MulAdd(r0, hn::NegMulAdd(R, r0, hn::Set(dd, 1.0)), r0);
    const VD p = hn::Mul(mG, r1);
    // Lanes within kHolgura units of a point halfway between two singles.
    const auto corrido = hn::Add(hn::BitCast(du, p), hn::Set(du, (1ull << 28) + kHolgura));
    const auto cerca = hn::Eq(hn::And(corrido, hn::Set(du, ((1ull << 29) - 1) & ~(2 * kHolgura - 1))), hn::Zero(du));
    if (HWY_UNLIKELY(!hn::AllFalse(dd, hn::Or(hn::RebindMask(dd, cerca), empate))))
        return IntensidadExacta(dx2, m, dy2);
    return hn::DemoteTo(df, p);
}

// How a lane reaches its pull: 0 all on the divider, 1 the root off it,
// 2 the root and the division off it. Measured: on AVX-512 half the chains
// in each mode keep the divider and the multiply-add units equally busy; on
// AVX2 the root's steps cost as much as the divider saves beyond half the
// chains; on 128-bit vectors not even that.
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
constexpr int kModoA = 2, kModoB = 1;
#elif HWY_ARCH_X86 && HWY_TARGET == HWY_AVX2
constexpr int kModoA = 1, kModoB = 0;
#else
constexpr int kModoA = 0, kModoB = 0;
#endif

template <int kModo>
HWY_INLINE VF Intensidad(VD dx2, VD m, VD mG, VD dy2)
{
    if constexpr (kModo == 2)
        return IntensidadSinDivisor(dx2, m, mG, dy2);
    else if constexpr (kModo == 1)
        return IntensidadRaizSingle(dx2, m, dy2);
    else
        return IntensidadExacta(dx2, m, dy2);
}

// The modes the table allows: the root off the divider needs every r^2 in
// range, the division off it also the pulls.
constexpr int kModoASinDivision = kModoA < 1 ? kModoA : 1;

// |single(v - w)|^2 in the lanes, v and w singles widened: as cuadrados
// makes the tables.
HWY_INLINE VD CuadradoDiferencia(VD v, VD w)
{
    const VD d = hn::PromoteTo(DD(), hn::DemoteTo(DF(), hn::Sub(v, w)));
    return hn::Mul(d, d);
}

#if HWY_TARGET == HWY_SCALAR

// Without vectors: the plain steps on the tables made once, one point at a
// time (the wrapped one-lane vectors would only add work).
HWY_INLINE float IntensidadEscalar(double dx2, double dy2, double masa)
{
    const double rd = double(static_cast<float>(std::sqrt(dx2 + dy2)));
    return static_cast<float>(masa / (rd * rd) * kConstanteGravitatoria);
}

#endif // HWY_TARGET == HWY_SCALAR

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#endif // VELMORA_LANES_PULL_EXACTO_INL_H_
