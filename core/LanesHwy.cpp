// SPDX-License-Identifier: GPL-3.0-or-later
// The fast path's lanes: one source, compiled by Highway for every
// instruction set of the build's architecture (on x86-64 SSSE3, SSE4, AVX2,
// AVX-512; on arm64 NEON, SVE, SVE2; a scalar one everywhere) and chosen at
// run time for the processor at hand.
//
// Every lane gives the bits of the plain steps of Distancia and Intensidad:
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

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LanesHwy.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include "CampoLanes.h"
#include "Intensidad.h"

#include <cmath>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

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

#if HWY_TARGET == HWY_SCALAR

// Without vectors: the plain steps on the tables made once, one point at a
// time (the wrapped one-lane vectors would only add work).
HWY_INLINE float IntensidadEscalar(double dx2, double dy2, double masa)
{
    const double rd = double(static_cast<float>(std::sqrt(dx2 + dy2)));
    return static_cast<float>(masa / (rd * rd) * kConstanteGravitatoria);
}

void SumasColumnaHwy(const Preparado &p, const double *dx2, float *out)
{
    for (int r = 0; r < p.filas; ++r) {
        float suma = 0;
        for (int k = 0; k < p.n; ++k)
            suma = static_cast<float>(double(suma) + double(IntensidadEscalar(dx2[k], *dy2De(p, k, r),
                                                                              p.masa[std::size_t(k)])));
        out[r] = suma;
    }
}

void SumasPuntosHwy(const Preparado &p, const double *xs, const double *ys, int puntos, float *out)
{
    auto cuadrado = [](double v, double w) {
        const double d = double(static_cast<float>(v - w));
        return d * d;
    };
    for (int i = 0; i < puntos; ++i) {
        float suma = 0;
        for (int k = 0; k < p.n; ++k)
            suma = static_cast<float>(
                double(suma) + double(IntensidadEscalar(cuadrado(p.x[std::size_t(k)], xs[i]),
                                                        cuadrado(p.y[std::size_t(k)], ys[i]), p.masa[std::size_t(k)])));
        out[i] = suma;
    }
}

void GanadoresColumnaHwy(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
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

double ErrorAproximadoHwy()
{
    return 0;
}

void SumasAproximadasHwy(const Preparado &, const double *, float *) {}

#else

// Sums of blocks of points: four chains of one vector of points each, then
// one chain at a time; every point's sum runs over the stars in table order.
// Chains a and c reach their pulls in mode A, b and d in mode B, so that the
// divider and the multiply-add units work side by side. carga(k, i) gives
// dx^2 and dy^2 of star k at the vector of points from i.
template <int A, int B, class Carga>
HWY_INLINE void SumasBloques(const Preparado &p, int puntos, const Carga &carga, float *out)
{
    const DD dd;
    const DF df;
    const int N = int(hn::Lanes(dd));
    auto pull = [&](auto modo, int k, int i) {
        VD dx, dy;
        carga(k, i, dx, dy);
        return Intensidad<decltype(modo)::value>(dx, hn::Set(dd, p.masa[std::size_t(k)]),
                                                  hn::Set(dd, p.masaG[std::size_t(k)]), dy);
    };
    const std::integral_constant<int, A> modoA;
    const std::integral_constant<int, B> modoB;
    int i0 = 0;
    for (; i0 + 4 * N <= puntos; i0 += 4 * N) {
        VF a = hn::Zero(df), b = a, c = a, d = a;
        for (int k = 0; k < p.n; ++k) {
            a = hn::Add(a, pull(modoA, k, i0));
            b = hn::Add(b, pull(modoB, k, i0 + N));
            c = hn::Add(c, pull(modoA, k, i0 + 2 * N));
            d = hn::Add(d, pull(modoB, k, i0 + 3 * N));
        }
        hn::StoreU(a, df, out + i0);
        hn::StoreU(b, df, out + i0 + N);
        hn::StoreU(c, df, out + i0 + 2 * N);
        hn::StoreU(d, df, out + i0 + 3 * N);
    }
    for (int bloque = 0; i0 < puntos; i0 += N, ++bloque) {
        VF a = hn::Zero(df);
        for (int k = 0; k < p.n; ++k)
            a = hn::Add(a, bloque % 2 == 0 ? pull(modoA, k, i0) : pull(modoB, k, i0));
        hn::StoreU(a, df, out + i0);
    }
}

// The sums of one column's padded rows.
template <int A, int B>
void SumasColumna(const Preparado &p, const double *dx2, float *out)
{
    const DD dd;
    SumasBloques<A, B>(
        p, p.filasPad,
        [&](int k, int r0, VD &dx, VD &dy) {
            dx = hn::Set(dd, dx2[k]);
            dy = hn::LoadU(dd, dy2De(p, k, r0));
        },
        out);
}

// |single(v - w)|^2 in the lanes, v and w singles widened: as cuadrados
// makes the tables.
HWY_INLINE VD CuadradoDiferencia(VD v, VD w)
{
    const VD d = hn::PromoteTo(DD(), hn::DemoteTo(DF(), hn::Sub(v, w)));
    return hn::Mul(d, d);
}

// The sums at scattered points (xs[i], ys[i]), for a count that is a
// multiple of lanesDouble(): the squared differences worked out lane by
// lane, star by star, as the tables have them.
template <int A, int B>
void SumasPuntos(const Preparado &p, const double *xs, const double *ys, int puntos, float *out)
{
    const DD dd;
    SumasBloques<A, B>(
        p, puntos,
        [&](int k, int i, VD &dx, VD &dy) {
            dx = CuadradoDiferencia(hn::Set(dd, p.x[std::size_t(k)]), hn::LoadU(dd, xs + i));
            dy = CuadradoDiferencia(hn::Set(dd, p.y[std::size_t(k)]), hn::LoadU(dd, ys + i));
        },
        out);
}

// The modes the table allows: the root off the divider needs every r^2 in
// range, the division off it also the pulls.
constexpr int kModoASinDivision = kModoA < 1 ? kModoA : 1;

void SumasColumnaHwy(const Preparado &p, const double *dx2, float *out)
{
    if (p.sinDivisor && p.sinDivision)
        SumasColumna<kModoA, kModoB>(p, dx2, out);
    else if (p.sinDivisor)
        SumasColumna<kModoASinDivision, kModoB>(p, dx2, out);
    else
        SumasColumna<0, 0>(p, dx2, out);
}

void SumasPuntosHwy(const Preparado &p, const double *xs, const double *ys, int puntos, float *out)
{
    if (p.sinDivisor && p.sinDivision)
        SumasPuntos<kModoA, kModoB>(p, xs, ys, puntos, out);
    else if (p.sinDivisor)
        SumasPuntos<kModoASinDivision, kModoB>(p, xs, ys, puntos, out);
    else
        SumasPuntos<0, 0>(p, xs, ys, puntos, out);
}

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

// The approximate pulls of the map's sums (x86 only: the reciprocal
// estimates elsewhere have other bounds): a = rcp(s') in singles, the
// reciprocal refined (see Reciproco), with s' = single(dx^2) / mG +
// single(dy^2) / mG, each quotient a product by single(1 / mG). Each term
// lies within three roundings (the single, 1 / mG, the product) of its
// share of s / (m G), their sum one more: s' within 2^-22 of s / (m G) (a
// term below the normal singles errs by 2^-150 at most, against an s' of
// at least 2^-119).
#if HWY_ARCH_X86 && HWY_TARGET != HWY_SCALAR
constexpr bool kAproximado = true;
#else
constexpr bool kAproximado = false;
#endif

// The reciprocal of the approximate pulls: the estimate refined by one
// Newton step in singles, y + y (1 - s y), which leaves its square plus a
// few roundings: below 2^-21.5 from either x86 estimate (also where the
// multiply-add is a product and a sum), and d below 2^-20.
template <class V>
HWY_INLINE V Reciproco(V s)
{
    const V y = hn::ApproximateReciprocal(s);
    return hn::MulAdd(y, hn::NegMulAdd(s, y, hn::Set(hn::DFromV<V>(), 1.0f)), y);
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

// The relative error d of one approximate pull of the sums (see above); 0
// where there are none.
double ErrorAproximadoHwy()
{
    return kAproximado ? 0x1p-20 : 0;
}

void GanadoresColumnaHwy(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    if (p.aproximable && p.nPad > 0)
        return GanadoresAproximados(p, dx2, out, control);
    if (p.sinDivisor && p.sinDivision)
        GanadoresColumna<kModoA, kModoB>(p, dx2, out, control);
    else if (p.sinDivisor)
        GanadoresColumna<kModoASinDivision, kModoB>(p, dx2, out, control);
    else
        GanadoresColumna<0, 0>(p, dx2, out, control);
}

#endif // HWY_TARGET == HWY_SCALAR

// |single(v - fijo)|^2 of a run of coordinates; false if one overflowed
// the singles.
bool CuadradosHwy(const float *varios, int n, float fijo, double *destino)
{
    bool finito = true;
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    const DD dd;
    const DF df;
    const int N = int(hn::Lanes(dd));
    const VD vfijo = hn::Set(dd, double(fijo));
    const VF tope = hn::Set(df, std::numeric_limits<float>::max());
    auto bien = hn::Eq(tope, tope);
    for (; i + N <= n; i += N) {
        const VF d = hn::Abs(hn::DemoteTo(df, hn::Sub(hn::PromoteTo(dd, hn::LoadU(df, varios + i)), vfijo)));
        bien = hn::And(bien, hn::Le(d, tope));
        const VD dd2 = hn::PromoteTo(dd, d);
        hn::StoreU(hn::Mul(dd2, dd2), dd, destino + i);
    }
    finito = hn::AllTrue(df, bien);
#endif
    for (; i < n; ++i) {
        const float d = std::fabs(static_cast<float>(double(varios[i]) - double(fijo)));
        finito = finito && d <= std::numeric_limits<float>::max();
        destino[i] = double(d) * double(d);
    }
    return finito;
}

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

int LanesDoubleHwy()
{
    return int(hn::Lanes(DD()));
}

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace campo {

HWY_EXPORT(SumasColumnaHwy);
HWY_EXPORT(SumasPuntosHwy);
HWY_EXPORT(GanadoresColumnaHwy);
HWY_EXPORT(LanesDoubleHwy);
HWY_EXPORT(CotasPodaHwy);
HWY_EXPORT(CuadradosHwy);
HWY_EXPORT(SumasAproximadasHwy);
HWY_EXPORT(ErrorAproximadoHwy);

void sumasColumna(const Preparado &p, const double *dx2, float *out)
{
    HWY_DYNAMIC_DISPATCH(SumasColumnaHwy)(p, dx2, out);
}

void sumasPuntos(const Preparado &p, const double *xs, const double *ys, int puntos, float *out)
{
    HWY_DYNAMIC_DISPATCH(SumasPuntosHwy)(p, xs, ys, puntos, out);
}

void ganadoresColumna(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    HWY_DYNAMIC_DISPATCH(GanadoresColumnaHwy)(p, dx2, out, control);
}

void sumasAproximadas(const Preparado &p, const double *dx2, float *out)
{
    HWY_DYNAMIC_DISPATCH(SumasAproximadasHwy)(p, dx2, out);
}

double errorAproximado()
{
    return HWY_DYNAMIC_DISPATCH(ErrorAproximadoHwy)();
}

bool cuadrados(const float *varios, int n, float fijo, double *destino)
{
    return HWY_DYNAMIC_DISPATCH(CuadradosHwy)(varios, n, fijo, destino);
}

void cotasPoda(const Preparado &p, int alto, float *menores, float *mayores)
{
    HWY_DYNAMIC_DISPATCH(CotasPodaHwy)(p, alto, menores, mayores);
}

int lanesDouble()
{
    return HWY_DYNAMIC_DISPATCH(LanesDoubleHwy)();
}

} // namespace campo
#endif
