// SPDX-License-Identifier: GPL-3.0-or-later
// The fast path's lanes: compiled by Highway for every instruction set of the
// build's architecture (on x86-64 SSSE3, SSE4, AVX2, AVX-512; on arm64 NEON,
// SVE, SVE2; EMU128 in the browser; a scalar one everywhere) and run on the
// one in use. The kernels, each with its proof:
//   PullExacto-inl.h        the exact pull of a star, with the root and the
//                           division off the divide unit where they may be;
//   SumasExactas-inl.h      exact sums of a column's rows and of scattered points;
//   SumasAproximadas-inl.h  the map's approximate sums and their bound;
//   NivelesCotas-inl.h      the map's grey levels at the bounds of its sums;
//   Ganadores-inl.h         the regions' winners and their pruning.
// This file holds the tables' helpers, what each set offers, and the entry
// points that run the kernels Eleccion chose.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "Lanes.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include "Ganadores-inl.h"
#include "Lanes.h"
#include "NivelesCotas-inl.h"
#include "PullExacto-inl.h"
#include "SumasAproximadas-inl.h"
#include "SumasExactas-inl.h"

#include <cmath>
#include <limits>
#include <type_traits>

HWY_BEFORE_NAMESPACE();
namespace campo {
namespace HWY_NAMESPACE {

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

int LanesDoubleHwy()
{
    return int(hn::Lanes(DD()));
}

Capacidades CapacidadesHwy()
{
    Capacidades c;
    c.modoA = ModoPull(kModoA);
    c.modoB = ModoPull(kModoB);
    c.ganadoresAproximados = HWY_TARGET != HWY_SCALAR;
    // The relative error d of one approximate pull of the sums (see
    // SumasAproximadas-inl.h).
    c.errorSumasAproximadas = !kAproximado ? 0 : kEstimacionFina ? 0x1.1p-14 : 0x1p-20;
    c.errorSumasRefinadas = kAproximado ? 0x1p-20 : 0;
    return c;
}

#if HWY_TARGET == HWY_SCALAR

void SumasColumnaHwy(const Preparado &p, const Eleccion &, const double *dx2, float *out)
{
    SumasColumnaEscalar(p, dx2, out);
}

void SumasPuntosHwy(const Preparado &p, const Eleccion &, const double *xs, const double *ys, int puntos,
                    float *out)
{
    SumasPuntosEscalar(p, xs, ys, puntos, out);
}

void GanadoresColumnaHwy(const Preparado &p, const Eleccion &, const double *dx2, std::int32_t *out,
                         float *control)
{
    GanadoresEscalar(p, dx2, out, control);
}

void SumasAproximadasHwy(const Preparado &, int, int, float *, int, int, int, bool) {}
void CotasBloquesMapaHwy(const Preparado &, int, int, int, float *, float *) {}

#else

// Runs f with the pair of modes e chose, as compile-time constants: only the
// pairs Eleccion can choose for this set are compiled.
template <class F>
HWY_INLINE void ConModos(const Eleccion &e, const F &f)
{
    using A = std::integral_constant<int, kModoA>;
    using ASinDivision = std::integral_constant<int, kModoASinDivision>;
    using B = std::integral_constant<int, kModoB>;
    using Cero = std::integral_constant<int, 0>;
    if (e.modoA == kModoA && e.modoB == kModoB)
        f(A(), B());
    else if (e.modoA == kModoASinDivision && e.modoB == kModoB)
        f(ASinDivision(), B());
    else
        f(Cero(), Cero());
}

void SumasColumnaHwy(const Preparado &p, const Eleccion &e, const double *dx2, float *out)
{
    ConModos(e, [&](auto a, auto b) { SumasColumna<decltype(a)::value, decltype(b)::value>(p, dx2, out); });
}

void SumasPuntosHwy(const Preparado &p, const Eleccion &e, const double *xs, const double *ys, int puntos,
                    float *out)
{
    ConModos(e, [&](auto a, auto b) {
        SumasPuntos<decltype(a)::value, decltype(b)::value>(p, xs, ys, puntos, out);
    });
}

void GanadoresColumnaHwy(const Preparado &p, const Eleccion &e, const double *dx2, std::int32_t *out,
                         float *control)
{
    if (e.ganadoresAproximados)
        return GanadoresAproximados(p, dx2, out, control);
    ConModos(e, [&](auto a, auto b) {
        GanadoresColumna<decltype(a)::value, decltype(b)::value>(p, dx2, out, control);
    });
}

#endif // HWY_TARGET == HWY_SCALAR

} // namespace HWY_NAMESPACE
} // namespace campo
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
// Built for one instruction set only (the browser's), the kernels are called
// directly: there is nothing to choose at run time and no dispatch library.
#ifdef VELMORA_DESPACHO_ESTATICO
#define VELMORA_DESPACHO(f) HWY_STATIC_DISPATCH(f)
#else
#define VELMORA_DESPACHO(f) HWY_DYNAMIC_DISPATCH(f)
#endif

namespace campo {

HWY_EXPORT(SumasColumnaHwy);
HWY_EXPORT(SumasPuntosHwy);
HWY_EXPORT(GanadoresColumnaHwy);
HWY_EXPORT(SumasAproximadasHwy);
HWY_EXPORT(CotasBloquesMapaHwy);
HWY_EXPORT(NivelesDeCotasHwy);
HWY_EXPORT(ExtremosHwy);
HWY_EXPORT(CuadradosHwy);
HWY_EXPORT(CotasPodaHwy);
HWY_EXPORT(LanesDoubleHwy);
HWY_EXPORT(CapacidadesHwy);

void sumasColumna(const Preparado &p, const Eleccion &e, const double *dx2, float *out)
{
    VELMORA_DESPACHO(SumasColumnaHwy)(p, e, dx2, out);
}

void sumasPuntos(const Preparado &p, const Eleccion &e, const double *xs, const double *ys, int puntos,
                 float *out)
{
    VELMORA_DESPACHO(SumasPuntosHwy)(p, e, xs, ys, puntos, out);
}

void ganadoresColumna(const Preparado &p, const Eleccion &e, const double *dx2, std::int32_t *out,
                      float *control)
{
    VELMORA_DESPACHO(GanadoresColumnaHwy)(p, e, dx2, out, control);
}

void sumasAproximadas(const Preparado &p, int c0, int cuantas, float *out, int juntas, int desde, int hasta,
                      bool refinadas)
{
    VELMORA_DESPACHO(SumasAproximadasHwy)(p, c0, cuantas, out, juntas, desde, hasta < 0 ? p.filasPad : hasta,
                                          refinadas);
}

void cotasBloquesMapa(const Preparado &p, int columnas, int g0, int grupos, float *U, float *L)
{
    VELMORA_DESPACHO(CotasBloquesMapaHwy)(p, columnas, g0, grupos, U, L);
}

void nivelesDeCotas(const float *a, int n, const EscalaCotas &e, std::int16_t *out)
{
    VELMORA_DESPACHO(NivelesDeCotasHwy)(a, n, e, out);
}

void extremos(const float *v, int n, float *menor, float *mayor)
{
    VELMORA_DESPACHO(ExtremosHwy)(v, n, menor, mayor);
}

bool cuadrados(const float *varios, int n, float fijo, double *destino)
{
    return VELMORA_DESPACHO(CuadradosHwy)(varios, n, fijo, destino);
}

void cotasPoda(const Preparado &p, int alto, float *menores, float *mayores)
{
    VELMORA_DESPACHO(CotasPodaHwy)(p, alto, menores, mayores);
}

int lanesDouble()
{
    return VELMORA_DESPACHO(LanesDoubleHwy)();
}

Capacidades capacidades()
{
    return VELMORA_DESPACHO(CapacidadesHwy)();
}

} // namespace campo
#endif
