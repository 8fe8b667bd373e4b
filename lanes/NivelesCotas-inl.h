// SPDX-License-Identifier: GPL-3.0-or-later
// The map's grey levels at the bounds of its sums, in the lanes: the steps
// of nivelGrisSinError (Grises.h), each the same correctly rounded
// operation in the same order,
//   a = single(s * 1500), tono = single(255 - ((a - c) * 255) / (b - c) + 100),
//   level = nearest integer to max(tono, 0), ties to even,
// with -1 where a or tono is not finite; and the smallest and largest of a
// run of sums. Over the sums the levels are meant for (1500 s >= c, so that
// tono stays below 356) every lane gives the plain steps' level.
//
// Compiled once for every instruction set through Lanes.cpp: the toggle guard
// lets Highway's foreach_target include it again for each target.
#if defined(VELMORA_LANES_NIVELES_COTAS_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef VELMORA_LANES_NIVELES_COTAS_INL_H_
#undef VELMORA_LANES_NIVELES_COTAS_INL_H_
#else
#define VELMORA_LANES_NIVELES_COTAS_INL_H_
#endif

#include <hwy/highway.h>

#include "Grises.h"
#include "Lanes.h"
#include "PullExacto-inl.h"

#include <algorithm>
#include <cstdint>
#include <limits>

HWY_BEFORE_NAMESPACE();
namespace campo {
namespace HWY_NAMESPACE {

#if HWY_TARGET != HWY_SCALAR

// The levels of the sums s of a vector of lanes, as 32-bit integers.
HWY_INLINE VI NivelesLanes(VD s, VD c, VD divisor)
{
    const DD dd;
    const DF df;
    const DI di;
    // A double rounds to a finite single below 2^128 - 2^103 (beyond, or at
    // it, to infinity); told here in doubles, since EMU128's demotion stops
    // at the largest single instead. A step that is not finite leaves a NaN.
    const VD limite = hn::Set(dd, 0x1.ffffffp127);
    const VD x = hn::Mul(s, hn::Set(dd, 1500.0));
    const VF a = hn::DemoteTo(df, x);
    const VD cociente = hn::Div(hn::Mul(hn::Sub(hn::PromoteTo(dd, a), c), hn::Set(dd, 255.0)), divisor);
    const VD t = hn::Add(hn::Sub(hn::Set(dd, 255.0), cociente), hn::Set(dd, 100.0));
    const auto bien = hn::And(hn::Lt(hn::Abs(x), limite), hn::Lt(hn::Abs(t), limite));
    const VF tono = hn::DemoteTo(df, hn::IfThenElse(bien, t, hn::Set(dd, std::numeric_limits<double>::quiet_NaN())));
    const auto finito = hn::IsFinite(tono);
    // Below 0 the level is 0; the bound above only keeps the conversion
    // defined for sums outside the levels' range. Rounded half to even by
    // adding and taking away 2^23, where a single's unit is 1 (exact on
    // every set; EMU128's Round is not, just below a half).
    const VF acotado = hn::Min(hn::Max(tono, hn::Zero(df)), hn::Set(df, 32767.0f));
    const VF magia = hn::Set(df, 8388608.0f);
    const VI nivel = hn::ConvertTo(di, hn::Sub(hn::Add(acotado, magia), magia));
    return hn::IfThenElse(hn::RebindMask(di, finito), nivel, hn::Set(di, -1));
}

#endif

// For each i the level both bounds a[i] * abajo and a[i] * arriba of a sum
// give (255 for every white one), or -1 where they give two levels or a
// step is not finite at one. A vector of sums each white or 0 at both
// bounds (EscalaCotas) takes its levels without the steps.
void NivelesDeCotasHwy(const float *a, int n, const EscalaCotas &e, std::int16_t *out)
{
    const double abajo = e.abajo, arriba = e.arriba;
    const float maximo = e.maximo, minimo = e.minimo;
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    const DD dd;
    const DF df;
    const DI di;
    const hn::Rebind<std::int16_t, DD> d16;
    const int N = int(hn::Lanes(dd));
    const VD c = hn::Set(dd, double(minimo));
    const VD divisor = hn::Set(dd, double(maximo) - double(minimo));
    const VD vAbajo = hn::Set(dd, abajo), vArriba = hn::Set(dd, arriba);
    const VI blanco = hn::Set(di, kNivelBlanco), ninguno = hn::Set(di, -1);
    // NaN where there are none: every comparison with it fails.
    const VF blancoDesde = hn::Set(df, e.blancoDesde), blancoHasta = hn::Set(df, e.blancoHasta);
    const VF negroDesde = hn::Set(df, e.negroDesde), negroHasta = hn::Set(df, e.negroHasta);
    for (; i + N <= n; i += N) {
        const VF af = hn::LoadU(df, a + i);
        const auto blancas = hn::And(hn::Ge(af, blancoDesde), hn::Le(af, blancoHasta));
        const auto negras = hn::And(hn::Ge(af, negroDesde), hn::Le(af, negroHasta));
        if (hn::AllTrue(df, hn::Or(blancas, negras))) {
            hn::StoreU(hn::DemoteTo(d16, hn::IfThenElseZero(hn::RebindMask(di, blancas), blanco)), d16, out + i);
            continue;
        }
        const VD s = hn::PromoteTo(dd, af);
        // Two whites are one level (-1 stays below them).
        const VI bajo = hn::Min(NivelesLanes(hn::Mul(s, vAbajo), c, divisor), blanco);
        const VI alto = hn::Min(NivelesLanes(hn::Mul(s, vArriba), c, divisor), blanco);
        const VI nivel = hn::IfThenElse(hn::Eq(bajo, alto), alto, ninguno);
        hn::StoreU(hn::DemoteTo(d16, nivel), d16, out + i);
    }
#endif
    for (; i < n; ++i) {
        const int bajo = nivelCota(double(a[i]) * abajo, maximo, minimo);
        const int alto = nivelCota(double(a[i]) * arriba, maximo, minimo);
        out[i] = std::int16_t(bajo >= 0 && bajo == alto ? bajo : -1);
    }
}

// The smallest and largest of v[0 .. n - 1] (n > 0, no NaN among them).
void ExtremosHwy(const float *v, int n, float *menor, float *mayor)
{
    float m = v[0], M = v[0];
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    using DF2 = hn::ScalableTag<float>;
    const DF2 d2;
    const int N2 = int(hn::Lanes(d2));
    if (n >= N2) {
        auto vm = hn::LoadU(d2, v), vM = vm;
        for (i = N2; i + N2 <= n; i += N2) {
            const auto x = hn::LoadU(d2, v + i);
            vm = hn::Min(vm, x);
            vM = hn::Max(vM, x);
        }
        m = hn::GetLane(hn::MinOfLanes(d2, vm));
        M = hn::GetLane(hn::MaxOfLanes(d2, vM));
    }
#endif
    for (; i < n; ++i) {
        m = std::min(m, v[i]);
        M = std::max(M, v[i]);
    }
    *menor = m;
    *mayor = M;
}

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#endif // VELMORA_LANES_NIVELES_COTAS_INL_H_
