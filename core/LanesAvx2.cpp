/*
 * Computes the pulls of every star on one column of points, four rows to a vector, either summing
 * them per row or keeping, for each row, the star with the largest pull along with the sum. Each
 * lane takes the steps of Distancia and Intensidad after the squared offsets: their double sum,
 * the root rounded to single and widened, the mass over its square, times G, rounded to single.
 * Horizontal offsets come per star in dx2, vertical ones through dy2De, and rows run to filasPad.
 */
#include "CampoLanes.h"

#include "Intensidad.h"

#include <immintrin.h>

// Four double lanes with the exact steps. The functions carry the AVX2
// target attribute so that the rest of the program stays plain x86-64; they
// run only where the processor reports AVX2.

namespace campo {

namespace {
__attribute__((target("avx2"))) inline __m128 intensidad4(__m256d dx2, __m256d m, const double *dy2)
{
    const __m256d s = _mm256_add_pd(dx2, _mm256_loadu_pd(dy2));
    const __m256d rd = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_sqrt_pd(s)));
    const __m256d q = _mm256_div_pd(m, _mm256_mul_pd(rd, rd));
    return _mm256_cvtpd_ps(_mm256_mul_pd(q, _mm256_set1_pd(kConstanteGravitatoria)));
}
} // namespace

__attribute__((target("avx2"))) void sumasColumnaAvx2(const Preparado &p, const double *dx2, float *out)
{
    for (int r0 = 0; r0 < p.filasPad; r0 += kBloque) {
        __m128 a = _mm_setzero_ps(), b = _mm_setzero_ps();
        for (int k = 0; k < p.n; ++k) {
            const __m256d vdx = _mm256_set1_pd(dx2[k]);
            const __m256d vm = _mm256_set1_pd(p.masa[k]);
            const double *d = dy2De(p, k, r0);
            a = _mm_add_ps(a, intensidad4(vdx, vm, d));
            b = _mm_add_ps(b, intensidad4(vdx, vm, d + 4));
        }
        _mm_storeu_ps(out + r0, a);
        _mm_storeu_ps(out + r0 + 4, b);
    }
}

__attribute__((target("avx2"))) void ganadoresColumnaAvx2(const Preparado &p, const double *dx2,
                                                          std::int32_t *out, float *control)
{
    for (int r0 = 0; r0 < p.filasPad; r0 += 4) {
        __m128 maximo = _mm_setzero_ps(), suma = _mm_setzero_ps();
        // -1 stays where no pull exceeds the starting maximum 0.
        __m128i ganador = _mm_set1_epi32(-1);
        for (int k = 0; k < p.n; ++k) {
            const __m128 g = intensidad4(_mm256_set1_pd(dx2[k]), _mm256_set1_pd(p.masa[k]), dy2De(p, k, r0));
            suma = _mm_add_ps(suma, g);
            // Strictly greater: a tie keeps the earlier star, and a NaN pull never wins.
            const __m128 mayor = _mm_cmpgt_ps(g, maximo);
            maximo = _mm_blendv_ps(maximo, g, mayor);
            ganador = _mm_castps_si128(_mm_blendv_ps(_mm_castsi128_ps(ganador),
                                                     _mm_castsi128_ps(_mm_set1_epi32(k)), mayor));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + r0), ganador);
        _mm_storeu_ps(control + r0, suma);
    }
}
} // namespace campo
