// SPDX-License-Identifier: GPL-3.0-or-later
// The exact sums over the stars, in table order: of a column's padded rows
// (the tables' squared differences) and of scattered points (worked out lane
// by lane, star by star, as the tables have them). A sum is one chain of
// single-precision additions per point, as the plain steps add.
//
// Compiled once for every instruction set through Lanes.cpp: the toggle guard
// lets Highway's foreach_target include it again for each target.
#if defined(VELMORA_LANES_SUMAS_EXACTAS_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef VELMORA_LANES_SUMAS_EXACTAS_INL_H_
#undef VELMORA_LANES_SUMAS_EXACTAS_INL_H_
#else
#define VELMORA_LANES_SUMAS_EXACTAS_INL_H_
#endif

#include <hwy/highway.h>

#include "PullExacto-inl.h"

HWY_BEFORE_NAMESPACE();
namespace campo {
namespace HWY_NAMESPACE {

#if HWY_TARGET == HWY_SCALAR

void SumasColumnaEscalar(const Preparado &p, const double *dx2, float *out)
{
    for (int r = 0; r < p.filas; ++r) {
        float suma = 0;
        for (int k = 0; k < p.n; ++k)
            suma = static_cast<float>(double(suma) + double(IntensidadEscalar(dx2[k], *dy2De(p, k, r),
                                                                              p.masa[std::size_t(k)])));
        out[r] = suma;
    }
}

void SumasPuntosEscalar(const Preparado &p, const double *xs, const double *ys, int puntos, float *out)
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

#endif // HWY_TARGET == HWY_SCALAR

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#endif // VELMORA_LANES_SUMAS_EXACTAS_INL_H_
