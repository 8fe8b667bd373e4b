// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lanes.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace campo {

namespace {

float desdeBits(std::uint32_t u)
{
    float f;
    std::memcpy(&f, &u, sizeof f); // the browser's compiler has no bit_cast
    return f;
}

std::uint32_t bits(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

constexpr std::uint32_t kInfinito = 0x7f800000; // from 0 up, the singles' order is their bits' order

// The next single up (the one above the largest is infinity).
float siguiente(float f)
{
    return desdeBits(bits(f) + 1);
}

// The largest single from desde (>= 0) to infinity where cumple holds, for a
// cumple that holds up to some single and never after; NaN if it does not
// hold at desde.
template <class F>
float ultimoQueCumple(float desde, const F &cumple)
{
    if (!cumple(desde))
        return std::numeric_limits<float>::quiet_NaN();
    if (cumple(desdeBits(kInfinito)))
        return desdeBits(kInfinito);
    std::uint32_t si = bits(desde), no = kInfinito;
    while (no - si > 1) {
        const std::uint32_t medio = si + (no - si) / 2;
        (cumple(desdeBits(medio)) ? si : no) = medio;
    }
    return desdeBits(si);
}

} // namespace

EscalaCotas escalaCotas(double abajo, double arriba, float maximo, float minimo)
{
    const float nada = std::numeric_limits<float>::quiet_NaN();
    EscalaCotas e{abajo, arriba, maximo, minimo, nada, nada, nada, nada};
    // From the scale's bottom up each bound's level falls as the sum grows
    // (every step is monotonic) until a step stops being finite, for good,
    // where the level is -1. So white at the upper bound holds up to a
    // single and not after, and there the lower bound, no larger, is white
    // too; and 0 at both holds from the first sum whose lower bound's level
    // is 0 to the last whose upper bound's is not -1.
    if (!(abajo > 0 && abajo <= arriba) || !std::isfinite(maximo) || !std::isfinite(minimo) ||
        !(double(maximo) - double(minimo) > 0))
        return e;
    // From the first sum whose lower bound reaches the scale's bottom
    // (1500 s >= minimo, as a map's sums do) the levels are the law's.
    const float antesDelFondo = ultimoQueCumple(0.0f, [&](float a) {
        return static_cast<float>(double(a) * abajo * 1500) < minimo;
    });
    const float fondo = !std::isnan(antesDelFondo) ? siguiente(antesDelFondo) : 0.0f;
    if (!(fondo < std::numeric_limits<float>::infinity()))
        return e;
    e.blancoDesde = fondo;
    auto bajo = [&](float a) { return nivelCota(double(a) * abajo, maximo, minimo); };
    auto alto = [&](float a) { return nivelCota(double(a) * arriba, maximo, minimo); };
    e.blancoHasta = ultimoQueCumple(fondo, [&](float a) { return alto(a) == kNivelBlanco; });
    const float antesDelNegro = ultimoQueCumple(fondo, [&](float a) { return bajo(a) > 0; });
    const float negroHasta = ultimoQueCumple(fondo, [&](float a) { return alto(a) >= 0; });
    if (!std::isnan(antesDelNegro) && !std::isnan(negroHasta)) {
        const float negroDesde = siguiente(antesDelNegro);
        if (negroDesde <= negroHasta)
            e.negroDesde = negroDesde, e.negroHasta = negroHasta;
    }
    return e;
}

} // namespace campo
