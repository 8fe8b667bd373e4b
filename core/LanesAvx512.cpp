#include "CampoLanes.h"

#include "Intensidad.h"

#include <immintrin.h>

// Eight double lanes. The functions carry the AVX-512 target attribute so
// that the rest of the program stays plain x86-64; they run only where the
// processor reports AVX-512F and FMA.
//
// Every lane gives the bits of the plain steps. The exact lanes do the very
// operations of the plain path, each correctly rounded by the hardware in the
// same order. The lanes "without the divider" reach the same singles another
// way and check that they may; see intensidad8SinDivisor.

namespace campo {

#define VELMORA_AVX512 __attribute__((target("avx512f,fma")))

// The exact steps, on the divide and square-root unit.
VELMORA_AVX512 inline __m256 intensidad8(__m512d dx2, __m512d m, const double *dy2)
{
    const __m512d s = _mm512_add_pd(dx2, _mm512_loadu_pd(dy2));
    const __m512d rd = _mm512_cvtps_pd(_mm512_cvtpd_ps(_mm512_sqrt_pd(s)));
    const __m512d q = _mm512_div_pd(m, _mm512_mul_pd(rd, rd));
    return _mm512_cvtpd_ps(_mm512_mul_pd(q, _mm512_set1_pd(kConstanteGravitatoria)));
}

// Lanes whose double lies within kHolgura double ulps of a point halfway
// between two singles. Rounding a double to single drops its low 29 bits;
// the halfway points are the doubles whose low 29 bits are 1 followed by 28
// zeros. Only near them can an error of a few ulps change the single.
constexpr long long kHolgura = 256;

VELMORA_AVX512 inline __mmask8 cercaDeMitad(__m512d a, __m512d b)
{
    const __m512i desde = _mm512_set1_epi64(0x10000000 - kHolgura);
    const __m512i bajos = _mm512_set1_epi64(0x1FFFFFFF);
    const __m512i da = _mm512_and_si512(_mm512_sub_epi64(_mm512_castpd_si512(a), desde), bajos);
    const __m512i db = _mm512_and_si512(_mm512_sub_epi64(_mm512_castpd_si512(b), desde), bajos);
    return _mm512_cmple_epu64_mask(_mm512_min_epu64(da, db), _mm512_set1_epi64(2 * kHolgura));
}

// The same singles as intensidad8, without the divide unit, so that both
// kinds of lane can run side by side. The root comes from a 14-bit estimate
// of 1/sqrt(s) and two coupled Newton steps, the reciprocal of r^2 from a
// 14-bit estimate and two Newton steps; the root then lies within a few
// double ulps of the correctly rounded root, and the pull within a few ulps
// of the double the exact steps make. Both are rounded to single; that gives
// the exact steps' singles unless one of them sits within kHolgura ulps of a
// halfway point, which happens about once in a million lanes: those vectors
// take the exact steps. The caller has checked that every value lies in the
// range this reasoning covers (Preparado::sinDivisor).
VELMORA_AVX512 inline __m256 intensidad8SinDivisor(__m512d dx2, __m512d m, const double *dy2)
{
    const __m512d medio = _mm512_set1_pd(0.5);
    const __m512d uno = _mm512_set1_pd(1.0);
    const __m512d s = _mm512_add_pd(dx2, _mm512_loadu_pd(dy2));

    const __m512d y0 = _mm512_rsqrt14_pd(s);
    __m512d g = _mm512_mul_pd(s, y0);     // ~ sqrt(s)
    __m512d h = _mm512_mul_pd(medio, y0); // ~ 1 / (2 sqrt(s))
    __m512d e = _mm512_fnmadd_pd(g, h, medio);
    g = _mm512_fmadd_pd(g, e, g);
    h = _mm512_fmadd_pd(h, e, h);
    e = _mm512_fnmadd_pd(g, h, medio);
    g = _mm512_fmadd_pd(g, e, g);

    const __m512d rd = _mm512_cvtps_pd(_mm512_cvtpd_ps(g));
    const __m512d R = _mm512_mul_pd(rd, rd);
    __m512d y = _mm512_rcp14_pd(R);
    __m512d c = _mm512_fnmadd_pd(R, y, uno);
    y = _mm512_fmadd_pd(y, c, y);
    c = _mm512_fnmadd_pd(R, y, uno);
    y = _mm512_fmadd_pd(y, c, y);
    const __m512d p = _mm512_mul_pd(_mm512_mul_pd(m, y), _mm512_set1_pd(kConstanteGravitatoria));

    if (__builtin_expect(cercaDeMitad(g, p) != 0, 0))
        return intensidad8(dx2, m, dy2);
    return _mm512_cvtpd_ps(p);
}

// Four chains of eight rows; with Mezcla two of them run without the
// divider, so the divider and the multiply-add units work at the same time.
template <bool Mezcla>
VELMORA_AVX512 inline void sumasBloqueAvx512(const Preparado &p, const double *dx2, int r0, float *out)
{
    __m256 a = _mm256_setzero_ps(), b = a, c = a, d = a;
    for (int k = 0; k < p.n; ++k) {
        const __m512d vdx = _mm512_set1_pd(dx2[k]);
        const __m512d vm = _mm512_set1_pd(p.masa[k]);
        const double *f = dy2De(p, k, r0);
        a = _mm256_add_ps(a, Mezcla ? intensidad8SinDivisor(vdx, vm, f) : intensidad8(vdx, vm, f));
        b = _mm256_add_ps(b, intensidad8(vdx, vm, f + 8));
        c = _mm256_add_ps(c, Mezcla ? intensidad8SinDivisor(vdx, vm, f + 16) : intensidad8(vdx, vm, f + 16));
        d = _mm256_add_ps(d, intensidad8(vdx, vm, f + 24));
    }
    _mm256_storeu_ps(out + r0, a);
    _mm256_storeu_ps(out + r0 + 8, b);
    _mm256_storeu_ps(out + r0 + 16, c);
    _mm256_storeu_ps(out + r0 + 24, d);
}

VELMORA_AVX512 void sumasColumnaAvx512(const Preparado &p, const double *dx2, float *out)
{
    int r0 = 0;
    for (; r0 + 4 * kBloque <= p.filasPad; r0 += 4 * kBloque) {
        if (p.sinDivisor)
            sumasBloqueAvx512<true>(p, dx2, r0, out);
        else
            sumasBloqueAvx512<false>(p, dx2, r0, out);
    }
    for (; r0 < p.filasPad; r0 += kBloque) {
        const bool sinDivisor = p.sinDivisor && (r0 / kBloque) % 2 == 0;
        __m256 a = _mm256_setzero_ps();
        for (int k = 0; k < p.n; ++k) {
            const __m512d vdx = _mm512_set1_pd(dx2[k]);
            const __m512d vm = _mm512_set1_pd(p.masa[k]);
            const double *f = dy2De(p, k, r0);
            a = _mm256_add_ps(a, sinDivisor ? intensidad8SinDivisor(vdx, vm, f) : intensidad8(vdx, vm, f));
        }
        _mm256_storeu_ps(out + r0, a);
    }
}

struct Lider
{
    __m256 maximo, suma;
    __m256i ganador;
};

VELMORA_AVX512 inline void competir(Lider &l, __m256 g, int k)
{
    l.suma = _mm256_add_ps(l.suma, g);
    const __m256 mayor = _mm256_cmp_ps(g, l.maximo, _CMP_GT_OQ);
    l.maximo = _mm256_blendv_ps(l.maximo, g, mayor);
    l.ganador = _mm256_castps_si256(
        _mm256_blendv_ps(_mm256_castsi256_ps(l.ganador), _mm256_castsi256_ps(_mm256_set1_epi32(k)), mayor));
}

VELMORA_AVX512 inline void guardar(const Lider &l, std::int32_t *out, float *control)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), l.ganador);
    _mm256_storeu_ps(control, l.suma);
}
VELMORA_AVX512 void ganadoresColumnaAvx512(const Preparado &p, const double *dx2, std::int32_t *out,
                                           float *control)
{
    const bool mezcla = p.sinDivisor;
    const Lider inicio{_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_set1_epi32(-1)};
    int r0 = 0;
    for (; r0 + 2 * kBloque <= p.filasPad; r0 += 2 * kBloque) {
        Lider a = inicio, b = inicio;
        for (int k = 0; k < p.n; ++k) {
            const __m512d vdx = _mm512_set1_pd(dx2[k]);
            const __m512d vm = _mm512_set1_pd(p.masa[k]);
            const double *f = dy2De(p, k, r0);
            competir(a, mezcla ? intensidad8SinDivisor(vdx, vm, f) : intensidad8(vdx, vm, f), k);
            competir(b, intensidad8(vdx, vm, f + kBloque), k);
        }
        guardar(a, out + r0, control + r0);
        guardar(b, out + r0 + kBloque, control + r0 + kBloque);
    }
    for (; r0 < p.filasPad; r0 += kBloque) {
        Lider a = inicio;
        for (int k = 0; k < p.n; ++k)
            competir(a, intensidad8(_mm512_set1_pd(dx2[k]), _mm512_set1_pd(p.masa[k]), dy2De(p, k, r0)), k);
        guardar(a, out + r0, control + r0);
    }
}
} // namespace campo
