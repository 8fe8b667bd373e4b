// SPDX-License-Identifier: GPL-3.0-or-later
// The fast path's lanes: one source, compiled by Highway for every
// instruction set of the build's architecture (on x86-64 SSSE3, SSE4, AVX2,
// AVX-512; on arm64 NEON, SVE, SVE2; a scalar one everywhere) and chosen at
// run time for the processor at hand.
//
// Every lane gives the bits of the plain steps of Distancia and Intensidad:
//   s = dx^2 + dy^2 (double), r = single(sqrt(s)), R = double(r)^2,
//   pull = single((m / R) * G).
// The division, the products and the sum are done by the very same
// correctly rounded operations. Only the square root may be reached another
// way, so that it leaves the divide unit (which the division keeps busy):
//
// The root without the divider. Where the processor has fused multiply-add,
// the root g of s comes from an estimate y0 of 1/sqrt(s) (relative error e0
// below 2^-14 for AVX-512's rsqrt14, 1.5 * 2^-12 for x86's rsqrtps) and
// coupled Newton steps
//   g = s y0, h = y0 / 2;  e = 1/2 - g h;  g += g e;  h += h e,
// each of which turns a relative error e into 3/2 e^2 (plus a few 2^-53 of
// rounding). Two steps leave |g - sqrt(s)| below 2^-43 sqrt(s), that is below
// 2^10 units in the last place of the double. Rounding g to single gives the
// single of the correctly rounded root unless a point halfway between two
// singles lies between them; every such point is a double whose low 29 bits
// are 1 followed by 28 zeros. So where g's low 29 bits are farther than
// kHolgura = 2^14 units from that pattern, single(g) is single(sqrt(s)); a
// vector with any lane nearer (about one lane in 16000) takes the divider's
// root instead. The estimate needs s inside the single range: the caller
// checks that every s lies in [2^-60, 2^120] (Preparado::sinDivisor) and
// takes the divider's root otherwise.
//
// Whether a lane takes its root this way is a matter of speed, chosen per
// instruction set below (kModoA, kModoB): on AVX-512 every lane does, on AVX2
// half of them (its estimate is a single-precision one, and the conversions
// cost as much as the divider saves), elsewhere none.

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LanesHwy.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include "CampoLanes.h"
#include "Intensidad.h"

#include <cmath>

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
HWY_INLINE VF IntensidadExacta(VD dx2, VD m, const double *dy2)
{
    const DD dd;
    const DF df;
    const VD s = hn::Add(dx2, hn::LoadU(dd, dy2));
    const VD rd = hn::PromoteTo(dd, hn::DemoteTo(df, hn::Sqrt(s)));
    const VD q = hn::Div(m, hn::Mul(rd, rd));
    return hn::DemoteTo(df, hn::Mul(q, hn::Set(dd, kConstanteGravitatoria)));
}

constexpr std::uint64_t kHolgura = 1u << 14;

// Lanes whose double lies within kHolgura units in the last place of a point
// halfway between two singles.
HWY_INLINE hn::Mask<DU> CercaDeMitad(VD v)
{
    const DU du;
    const auto bajos = hn::And(hn::Sub(hn::BitCast(du, v), hn::Set(du, (1ull << 28) - kHolgura)),
                               hn::Set(du, (1ull << 29) - 1));
    return hn::Not(hn::Gt(bajos, hn::Set(du, 2 * kHolgura)));
}

// An estimate of 1/sqrt(s): AVX-512 has one for doubles (14 bits); elsewhere
// it comes from the single-precision one.
HWY_INLINE VD EstimacionRaizInversa(VD s)
{
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
    return VD{_mm512_rsqrt14_pd(s.raw)};
#else
    return hn::PromoteTo(DD(), hn::ApproximateReciprocalSqrt(hn::DemoteTo(DF(), s)));
#endif
}

// The same singles as IntensidadExacta with the root off the divider; see
// the opening comment.
HWY_INLINE VF IntensidadRaizAproximada(VD dx2, VD m, const double *dy2)
{
    const DD dd;
    const DF df;
    const DU du;
    const VD s = hn::Add(dx2, hn::LoadU(dd, dy2));
    const VD y0 = EstimacionRaizInversa(s);
    const VD medio = hn::Set(dd, 0.5);
    VD g = hn::Mul(s, y0);
    VD h = hn::Mul(medio, y0);
    const VD e = hn::NegMulAdd(g, h, medio);
    g = hn::MulAdd(g, e, g);
    h = hn::MulAdd(h, e, h);
    g = hn::MulAdd(g, hn::NegMulAdd(g, h, medio), g);
    if (HWY_UNLIKELY(!hn::AllFalse(du, CercaDeMitad(g))))
        g = hn::Sqrt(s);
    const VD rd = hn::PromoteTo(dd, hn::DemoteTo(df, g));
    const VD q = hn::Div(m, hn::Mul(rd, rd));
    return hn::DemoteTo(df, hn::Mul(q, hn::Set(dd, kConstanteGravitatoria)));
}

// How a lane reaches its pull: 0 all on the divider, 1 the root off it.
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
constexpr int kModoA = 1, kModoB = 1;
#elif HWY_ARCH_X86 && HWY_TARGET == HWY_AVX2
constexpr int kModoA = 1, kModoB = 0;
#else
constexpr int kModoA = 0, kModoB = 0;
#endif

template <int kModo>
HWY_INLINE VF Intensidad(VD dx2, VD m, const double *dy2)
{
    if constexpr (kModo == 1)
        return IntensidadRaizAproximada(dx2, m, dy2);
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

#else

// Sums of one column: four chains of one vector of rows each, then one chain
// at a time; every point's sum runs over the stars in table order. Chains a
// and c reach their pulls in mode A, b and d in mode B, so that the divider
// and the multiply-add units work side by side.
template <int A, int B>
void SumasColumna(const Preparado &p, const double *dx2, float *out)
{
    const DD dd;
    const DF df;
    const int N = int(hn::Lanes(dd));
    int r0 = 0;
    for (; r0 + 4 * N <= p.filasPad; r0 += 4 * N) {
        VF a = hn::Zero(df), b = a, c = a, d = a;
        for (int k = 0; k < p.n; ++k) {
            const VD vdx = hn::Set(dd, dx2[k]);
            const VD vm = hn::Set(dd, p.masa[std::size_t(k)]);
            const double *f = dy2De(p, k, r0);
            a = hn::Add(a, Intensidad<A>(vdx, vm, f));
            b = hn::Add(b, Intensidad<B>(vdx, vm, f + N));
            c = hn::Add(c, Intensidad<A>(vdx, vm, f + 2 * N));
            d = hn::Add(d, Intensidad<B>(vdx, vm, f + 3 * N));
        }
        hn::StoreU(a, df, out + r0);
        hn::StoreU(b, df, out + r0 + N);
        hn::StoreU(c, df, out + r0 + 2 * N);
        hn::StoreU(d, df, out + r0 + 3 * N);
    }
    for (int bloque = 0; r0 < p.filasPad; r0 += N, ++bloque) {
        VF a = hn::Zero(df);
        for (int k = 0; k < p.n; ++k) {
            const VD vdx = hn::Set(dd, dx2[k]);
            const VD vm = hn::Set(dd, p.masa[std::size_t(k)]);
            a = hn::Add(a, bloque % 2 == 0 ? Intensidad<A>(vdx, vm, dy2De(p, k, r0))
                                           : Intensidad<B>(vdx, vm, dy2De(p, k, r0)));
        }
        hn::StoreU(a, df, out + r0);
    }
}

void SumasColumnaHwy(const Preparado &p, const double *dx2, float *out)
{
    if (p.sinDivisor)
        SumasColumna<kModoA, kModoB>(p, dx2, out);
    else
        SumasColumna<0, 0>(p, dx2, out);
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
            const double *f = dy2De(p, k, r0);
            Competir(maxA, sumA, ganA, Intensidad<A>(vdx, vm, f), k);
            Competir(maxB, sumB, ganB, Intensidad<B>(vdx, vm, f + N), k);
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
                     Intensidad<B>(hn::Set(dd, dx2[k]), hn::Set(dd, p.masa[std::size_t(k)]), dy2De(p, k, r0)), k);
        hn::StoreU(ganador, di, out + r0);
        hn::StoreU(suma, df, control + r0);
    }
}

void GanadoresColumnaHwy(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    if (p.sinDivisor)
        GanadoresColumna<kModoA, kModoB>(p, dx2, out, control);
    else
        GanadoresColumna<0, 0>(p, dx2, out, control);
}

#endif // HWY_TARGET == HWY_SCALAR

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
HWY_EXPORT(GanadoresColumnaHwy);
HWY_EXPORT(LanesDoubleHwy);

void sumasColumna(const Preparado &p, const double *dx2, float *out)
{
    HWY_DYNAMIC_DISPATCH(SumasColumnaHwy)(p, dx2, out);
}

void ganadoresColumna(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    HWY_DYNAMIC_DISPATCH(GanadoresColumnaHwy)(p, dx2, out, control);
}

int lanesDouble()
{
    return HWY_DYNAMIC_DISPATCH(LanesDoubleHwy)();
}

} // namespace campo
#endif
