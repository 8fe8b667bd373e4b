#include "Campo.h"

#include "Intensidad.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

// The fast path. Every lane does the very operations of the plain path, each
// correctly rounded by the hardware in the same order (float difference,
// exact double squares, double add and root, round to single, exact double
// square, divide, multiply by G, round to single, single add), so the bits
// cannot differ. What it saves: the squared differences are the same for a
// whole column (x) or row (y) and are made once; points go through the lanes
// of a vector register and columns through all cores. The sum over the stars
// stays one chain per point in table order.

namespace {

constexpr int kBloque = 8; // rows per lane group, padded to this

struct Preparado
{
    int n = 0;
    int filas = 0;
    int filasPad = 0;
    std::vector<double> dy2;  // n x filasPad, squared row differences
    std::vector<double> masa; // mass widened to double
    bool finito = true;
};

Preparado preparar(const Rejilla &rejilla, const Astros &astros)
{
    Preparado p;
    p.n = astros.cuenta();
    p.filas = rejilla.filas();
    p.filasPad = (p.filas + kBloque - 1) / kBloque * kBloque;
    p.dy2.assign(std::size_t(p.n) * p.filasPad, 1.0);
    p.masa.resize(std::size_t(p.n));
    for (int k = 0; k < p.n; ++k) {
        p.masa[k] = astros.m[k];
        for (int r = 0; r < p.filas; ++r) {
            const float dy = std::fabs(static_cast<float>(double(rejilla.ys[r]) - double(astros.y[k])));
            p.finito = p.finito && std::isfinite(dy);
            p.dy2[std::size_t(k) * p.filasPad + r] = double(dy) * double(dy);
        }
    }
    return p;
}

void cuadradosColumna(float x, const Astros &astros, double *dx2, bool &finito)
{
    for (int k = 0; k < astros.cuenta(); ++k) {
        const float dx = std::fabs(static_cast<float>(double(x) - double(astros.x[k])));
        finito = finito && std::isfinite(dx);
        dx2[k] = double(dx) * double(dx);
    }
}

// Scalar lanes: the fallback where no vector unit is found.
void sumasColumnaEscalar(const Preparado &p, const double *dx2, float *out)
{
    for (int r = 0; r < p.filas; ++r) {
        float suma = 0;
        for (int k = 0; k < p.n; ++k) {
            const double s = dx2[k] + p.dy2[std::size_t(k) * p.filasPad + r];
            const double rd = double(static_cast<float>(std::sqrt(s)));
            const float t = static_cast<float>(p.masa[k] / (rd * rd) * kConstanteGravitatoria);
            suma = static_cast<float>(double(suma) + double(t));
        }
        out[r] = suma;
    }
}

void ganadoresColumnaEscalar(const Preparado &p, const double *dx2, std::int32_t *out, float *control)
{
    for (int r = 0; r < p.filas; ++r) {
        float maximo = 0, suma = 0;
        std::int32_t ganador = -1;
        for (int k = 0; k < p.n; ++k) {
            const double s = dx2[k] + p.dy2[std::size_t(k) * p.filasPad + r];
            const double rd = double(static_cast<float>(std::sqrt(s)));
            const float g = static_cast<float>(p.masa[k] / (rd * rd) * kConstanteGravitatoria);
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

// --- AVX2: four double lanes -------------------------------------------------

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
            const double *d = &p.dy2[std::size_t(k) * p.filasPad + r0];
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
            const __m128 g = intensidad4(_mm256_set1_pd(dx2[k]), _mm256_set1_pd(p.masa[k]),
                                         &p.dy2[std::size_t(k) * p.filasPad + r0]);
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

__attribute__((target("avx512f"))) inline __m256 intensidad8(__m512d dx2, __m512d m, const double *dy2)
{
    const __m512d s = _mm512_add_pd(dx2, _mm512_loadu_pd(dy2));
    const __m512d rd = _mm512_cvtps_pd(_mm512_cvtpd_ps(_mm512_sqrt_pd(s)));
    const __m512d q = _mm512_div_pd(m, _mm512_mul_pd(rd, rd));
    return _mm512_cvtpd_ps(_mm512_mul_pd(q, _mm512_set1_pd(kConstanteGravitatoria)));
}

__attribute__((target("avx512f"))) void sumasColumnaAvx512(const Preparado &p, const double *dx2, float *out)
{
    int r0 = 0;
    // Four independent chains hide the latency of the divide and the root.
    for (; r0 + 4 * kBloque <= p.filasPad; r0 += 4 * kBloque) {
        __m256 a = _mm256_setzero_ps(), b = a, c = a, d = a;
        for (int k = 0; k < p.n; ++k) {
            const __m512d vdx = _mm512_set1_pd(dx2[k]);
            const __m512d vm = _mm512_set1_pd(p.masa[k]);
            const double *f = &p.dy2[std::size_t(k) * p.filasPad + r0];
            a = _mm256_add_ps(a, intensidad8(vdx, vm, f));
            b = _mm256_add_ps(b, intensidad8(vdx, vm, f + 8));
            c = _mm256_add_ps(c, intensidad8(vdx, vm, f + 16));
            d = _mm256_add_ps(d, intensidad8(vdx, vm, f + 24));
        }
        _mm256_storeu_ps(out + r0, a);
        _mm256_storeu_ps(out + r0 + 8, b);
        _mm256_storeu_ps(out + r0 + 16, c);
        _mm256_storeu_ps(out + r0 + 24, d);
    }
    for (; r0 < p.filasPad; r0 += kBloque) {
        __m256 a = _mm256_setzero_ps();
        for (int k = 0; k < p.n; ++k)
            a = _mm256_add_ps(a, intensidad8(_mm512_set1_pd(dx2[k]), _mm512_set1_pd(p.masa[k]),
                                             &p.dy2[std::size_t(k) * p.filasPad + r0]));
        _mm256_storeu_ps(out + r0, a);
    }
}

__attribute__((target("avx512f"))) void ganadoresColumnaAvx512(const Preparado &p, const double *dx2,
                                                               std::int32_t *out, float *control)
{
    for (int r0 = 0; r0 < p.filasPad; r0 += kBloque) {
        __m256 maximo = _mm256_setzero_ps(), suma = _mm256_setzero_ps();
        __m256i ganador = _mm256_set1_epi32(-1);
        for (int k = 0; k < p.n; ++k) {
            const __m256 g = intensidad8(_mm512_set1_pd(dx2[k]), _mm512_set1_pd(p.masa[k]),
                                         &p.dy2[std::size_t(k) * p.filasPad + r0]);
            suma = _mm256_add_ps(suma, g);
            const __m256 mayor = _mm256_cmp_ps(g, maximo, _CMP_GT_OQ);
            maximo = _mm256_blendv_ps(maximo, g, mayor);
            ganador = _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(ganador),
                                                           _mm256_castsi256_ps(_mm256_set1_epi32(k)), mayor));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + r0), ganador);
        _mm256_storeu_ps(control + r0, suma);
    }
}

using Ancho = AnchoVector;

Ancho anchoMaquina()
{
    static const Ancho ancho = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f"))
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

// Runs trabajo(columna, buffers) over all columns on all cores.
template <typename Trabajo>
bool enParalelo(const Rejilla &rejilla, const Astros &astros, Trabajo trabajo)
{
    std::atomic<int> siguiente{0};
    std::atomic<bool> finito{true};
    auto hilo = [&] {
        std::vector<double> dx2(std::size_t(astros.cuenta()) + 1);
        bool ok = true;
        for (int c = siguiente++; c < rejilla.columnas(); c = siguiente++) {
            cuadradosColumna(rejilla.xs[c], astros, dx2.data(), ok);
            trabajo(c, dx2.data());
        }
        if (!ok)
            finito = false;
    };
    const int hilos = std::clamp(int(std::thread::hardware_concurrency()), 1, 64);
    std::vector<std::thread> otros;
    for (int h = 1; h < hilos; ++h)
        otros.emplace_back(hilo);
    hilo();
    for (std::thread &t : otros)
        t.join();
    return finito;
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
    const bool finito = enParalelo(rejilla, astros, [&](int c, const double *dx2) {
        float col[1024];
        std::vector<float> grande;
        float *out = col;
        if (p.filasPad > 1024) {
            grande.resize(std::size_t(p.filasPad));
            out = grande.data();
        }
        switch (ancho) {
        case Ancho::Avx512: sumasColumnaAvx512(p, dx2, out); break;
        case Ancho::Avx2: sumasColumnaAvx2(p, dx2, out); break;
        default: sumasColumnaEscalar(p, dx2, out); break;
        }
        std::copy(out, out + p.filas, sumas + std::size_t(c) * p.filas);
    });
    bool sumasFinitas = p.finito && finito;
    for (int i = 0; sumasFinitas && i < rejilla.puntos(); ++i)
        sumasFinitas = std::isfinite(sumas[i]);
    // Something overflowed or divided by zero: the plain path raises it.
    if (!sumasFinitas)
        sumasPlano(rejilla, astros, sumas);
}

void ganadoresRapido(const Rejilla &rejilla, const Astros &astros, std::int32_t *ganadores)
{
    const Preparado p = preparar(rejilla, astros);
    const Ancho ancho = anchoDisponible();
    std::atomic<bool> controlFinito{true};
    const bool finito = enParalelo(rejilla, astros, [&](int c, const double *dx2) {
        std::vector<std::int32_t> out(std::size_t(p.filasPad));
        std::vector<float> control(std::size_t(p.filasPad));
        switch (ancho) {
        case Ancho::Avx512: ganadoresColumnaAvx512(p, dx2, out.data(), control.data()); break;
        case Ancho::Avx2: ganadoresColumnaAvx2(p, dx2, out.data(), control.data()); break;
        default: ganadoresColumnaEscalar(p, dx2, out.data(), control.data()); break;
        }
        // The sum of all the pulls is finite exactly when every pull is.
        for (int r = 0; r < p.filas; ++r)
            if (!std::isfinite(control[r]))
                controlFinito = false;
        std::copy(out.begin(), out.begin() + p.filas, ganadores + std::size_t(c) * p.filas);
    });
    if (!(p.finito && finito && controlFinito))
        ganadoresPlano(rejilla, astros, ganadores);
}
