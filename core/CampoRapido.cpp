#include "Campo.h"

#include "CampoLanes.h"
#include "Hilos.h"
#include "Intensidad.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

// The fast path. What it saves over the plain one: the squared differences
// are the same for a whole column (x) or row (y) and are made once; points go
// through the lanes of a vector register and columns through all cores. The
// sum over the stars stays one chain per point in table order.

namespace campo {

namespace {
double cuadradoDiferencia(float a, float b, bool &finito)
{
    const float d = std::fabs(static_cast<float>(double(a) - double(b)));
    finito = finito && std::isfinite(d);
    return double(d) * double(d);
}
} // namespace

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

} // namespace campo

using namespace campo;

namespace {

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
