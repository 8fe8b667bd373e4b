#include "Campo.h"

#include "Intensidad.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

// The fast path. What it saves over the plain one: the squared differences
// are the same for a whole column (x) or row (y) and are made once; points go
// through the lanes of a vector register and columns through all cores. The
// sum over the stars stays one chain per point in table order.
//
// Every lane gives the bits of the plain steps. The exact lanes do the very
// operations of the plain path, each correctly rounded by the hardware in the
// same order. The lanes "without the divider" (AVX-512 only) reach the same
// singles another way and check that they may; see intensidad8SinDivisor.

namespace {

constexpr int kBloque = 8; // rows per lane group, padded to this

struct Preparado
{
    int n = 0;
    int filas = 0;
    int filasPad = 0;
    std::vector<double> dx2;  // columns x n, squared column differences
    std::vector<double> dy2;  // n x filasPad, squared row differences
    std::vector<double> masa; // mass widened to double
    bool finito = true;       // no difference overflowed single precision
    bool sinDivisor = false;  // every value lies where the divider-free lanes are proven
};

double cuadradoDiferencia(float a, float b, bool &finito)
{
    const float d = std::fabs(static_cast<float>(double(a) - double(b)));
    finito = finito && std::isfinite(d);
    return double(d) * double(d);
}

Preparado preparar(const Rejilla &rejilla, const Astros &astros)
{
    Preparado p;
    p.n = astros.cuenta();
    p.filas = rejilla.filas();
    p.filasPad = (p.filas + kBloque - 1) / kBloque * kBloque;
    p.dy2.assign(std::size_t(p.n) * p.filasPad, 1.0);
    p.dx2.resize(std::size_t(rejilla.columnas()) * p.n);
    p.masa.resize(std::size_t(p.n));
    double minDy = std::numeric_limits<double>::infinity(), maxDy = 0;
    double minDx = minDy, maxDx = 0, minM = minDy, maxM = 0;
    for (int k = 0; k < p.n; ++k) {
        p.masa[k] = astros.m[k];
        minM = std::min(minM, p.masa[k]);
        maxM = std::max(maxM, p.masa[k]);
        for (int r = 0; r < p.filas; ++r) {
            const double d = cuadradoDiferencia(rejilla.ys[r], astros.y[k], p.finito);
            p.dy2[std::size_t(k) * p.filasPad + r] = d;
            minDy = std::min(minDy, d);
            maxDy = std::max(maxDy, d);
        }
    }
    for (int c = 0; c < rejilla.columnas(); ++c)
        for (int k = 0; k < p.n; ++k) {
            const double d = cuadradoDiferencia(rejilla.xs[c], astros.x[k], p.finito);
            p.dx2[std::size_t(c) * p.n + k] = d;
            minDx = std::min(minDx, d);
            maxDx = std::max(maxDx, d);
        }
    // The range in which the divider-free lanes are proven: r^2 between
    // 2^-60 and 2^120, the pull between 2^-100 and 2^126 (with room to spare
    // for the rounding of r), masses positive.
    const double sMin = minDx + minDy, sMax = maxDx + maxDy;
    p.sinDivisor = p.finito && p.n > 0 && sMin >= 0x1p-60 && sMax <= 0x1p120 && minM > 0
                   && maxM * kConstanteGravitatoria / sMin <= 0x1p125
                   && minM * kConstanteGravitatoria / sMax >= 0x1p-99;
    return p;
}

const double *dy2De(const Preparado &p, int k, int r0)
{
    return &p.dy2[std::size_t(k) * p.filasPad + r0];
}

// --- scalar lanes: the fallback where no vector unit is found ---------------

float intensidadEscalar(double dx2, double dy2, double masa)
{
    const double rd = double(static_cast<float>(std::sqrt(dx2 + dy2)));
    return static_cast<float>(masa / (rd * rd) * kConstanteGravitatoria);
}

void sumasColumnaEscalar(const Preparado &p, const double *dx2, float *out)
{
    for (int r = 0; r < p.filas; ++r) {
        float suma = 0;
        for (int k = 0; k < p.n; ++k)
            suma = static_cast<float>(double(suma) + double(intensidadEscalar(dx2[k], *dy2De(p, k, r), p.masa[k])));
        out[r] = suma;
    }
}

void ganadoresColumnaEscalar(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    for (int r = 0; r < p.filas; ++r) {
        float maximo = 0, suma = 0;
        std::int32_t ganador = -1;
        for (int k = 0; k < p.n; ++k) {
            const float g = intensidadEscalar(dx2[k], *dy2De(p, k, r), p.masa[k]);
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

// --- AVX2: four double lanes, exact steps ------------------------------------

__attribute__((target("avx2"))) inline __m128 intensidad4(__m256d dx2, __m256d m, const double *dy2)
{
    const __m256d s = _mm256_add_pd(dx2, _mm256_loadu_pd(dy2));
    const __m256d rd = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_sqrt_pd(s)));
    const __m256d q = _mm256_div_pd(m, _mm256_mul_pd(rd, rd));
    return _mm256_cvtpd_ps(_mm256_mul_pd(q, _mm256_set1_pd(kConstanteGravitatoria)));
}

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
        __m128i ganador = _mm_set1_epi32(-1);
        for (int k = 0; k < p.n; ++k) {
            const __m128 g = intensidad4(_mm256_set1_pd(dx2[k]), _mm256_set1_pd(p.masa[k]), dy2De(p, k, r0));
            suma = _mm_add_ps(suma, g);
            const __m128 mayor = _mm_cmpgt_ps(g, maximo);
            maximo = _mm_blendv_ps(maximo, g, mayor);
            ganador = _mm_castps_si128(_mm_blendv_ps(_mm_castsi128_ps(ganador),
                                                     _mm_castsi128_ps(_mm_set1_epi32(k)), mayor));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + r0), ganador);
        _mm_storeu_ps(control + r0, suma);
    }
}

// --- AVX-512: eight double lanes ---------------------------------------------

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

// --- choice of width and the split over the cores ----------------------------

using Ancho = AnchoVector;

Ancho anchoMaquina()
{
    static const Ancho ancho = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("fma"))
            return Ancho::Avx512;
        if (__builtin_cpu_supports("avx2"))
            return Ancho::Avx2;
        return Ancho::Escalar;
    }();
    return ancho;
}

std::atomic<Ancho> anchoPedido{Ancho::Automatico};

Ancho anchoDisponible()
{
    const Ancho pedido = anchoPedido.load();
    return pedido == Ancho::Automatico ? anchoMaquina() : pedido;
}

// Runs trabajo(columna) over all columns on all cores.
template <typename Trabajo>
void enParalelo(int columnas, Trabajo trabajo)
{
    std::atomic<int> siguiente{0};
    auto hilo = [&] {
        for (int c = siguiente++; c < columnas; c = siguiente++)
            trabajo(c);
    };
    const int hilos = std::clamp(int(std::thread::hardware_concurrency()), 1, 64);
    std::vector<std::thread> otros;
    for (int h = 1; h < std::min(hilos, columnas); ++h)
        otros.emplace_back(hilo);
    hilo();
    for (std::thread &t : otros)
        t.join();
}

} // namespace

bool anchoVectorDisponible(AnchoVector ancho)
{
    return ancho == Ancho::Automatico || ancho == Ancho::Escalar || int(ancho) <= int(anchoMaquina());
}

void usarAnchoVector(AnchoVector ancho)
{
    anchoPedido = anchoVectorDisponible(ancho) ? ancho : Ancho::Automatico;
}

const char *anchoVectorRapido()
{
    switch (anchoDisponible()) {
    case Ancho::Avx512:
        return "avx512";
    case Ancho::Avx2:
        return "avx2";
    case Ancho::Escalar:
    case Ancho::Automatico:
        break;
    }
    return "escalar";
}

void sumasRapido(const Rejilla &rejilla, const Astros &astros, float *sumas)
{
    const Preparado p = preparar(rejilla, astros);
    const Ancho ancho = anchoDisponible();
    enParalelo(rejilla.columnas(), [&](int c) {
        std::vector<float> out(std::size_t(p.filasPad));
        const double *dx2 = p.dx2.data() + std::size_t(c) * p.n;
        switch (ancho) {
        case Ancho::Avx512: sumasColumnaAvx512(p, dx2, out.data()); break;
        case Ancho::Avx2: sumasColumnaAvx2(p, dx2, out.data()); break;
        default: sumasColumnaEscalar(p, dx2, out.data()); break;
        }
        std::copy(out.begin(), out.begin() + p.filas, sumas + std::size_t(c) * p.filas);
    });
    bool finitas = p.finito;
    for (int i = 0; finitas && i < rejilla.puntos(); ++i)
        finitas = std::isfinite(sumas[i]);
    // Something overflowed or divided by zero: the plain path raises it.
    if (!finitas)
        sumasPlano(rejilla, astros, sumas);
}

void ganadoresRapido(const Rejilla &rejilla, const Astros &astros, std::int32_t *ganadores)
{
    const Preparado p = preparar(rejilla, astros);
    const Ancho ancho = anchoDisponible();
    std::atomic<bool> finito{p.finito};
    enParalelo(rejilla.columnas(), [&](int c) {
        std::vector<std::int32_t> out(std::size_t(p.filasPad));
        std::vector<float> control(std::size_t(p.filasPad));
        const double *dx2 = p.dx2.data() + std::size_t(c) * p.n;
        switch (ancho) {
        case Ancho::Avx512: ganadoresColumnaAvx512(p, dx2, out.data(), control.data()); break;
        case Ancho::Avx2: ganadoresColumnaAvx2(p, dx2, out.data(), control.data()); break;
        default: ganadoresColumnaEscalar(p, dx2, out.data(), control.data()); break;
        }
        // The sum of all the pulls is finite exactly when every pull is.
        for (int r = 0; r < p.filas; ++r)
            if (!std::isfinite(control[std::size_t(r)]))
                finito = false;
        std::copy(out.begin(), out.begin() + p.filas, ganadores + std::size_t(c) * p.filas);
    });
    if (!finito)
        ganadoresPlano(rejilla, astros, ganadores);
}
