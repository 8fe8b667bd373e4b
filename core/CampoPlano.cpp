// SPDX-License-Identifier: GPL-3.0-or-later
#include "CampoPlano.h"

#include "Intensidad.h"

// The plain path: one point at a time, stars in table order, through the
// same Distancia and Intensidad the description gives.

void sumasPlanoColumna(const Rejilla &rejilla, const Astros &astros, int c, float *sumas)
{
    // Column c fixes x; the rows are walked top to bottom, one value each into sumas[0..filas-1].
    const int n = astros.cuenta();
    const float x = rejilla.xs[std::size_t(c)];
    for (int r = 0; r < rejilla.filas(); ++r) {
        const float y = rejilla.ys[std::size_t(r)];
        float suma = 0;
        for (int k = 0; k < n; ++k) {
            const float d = Distancia(x, y, astros.x[std::size_t(k)], astros.y[std::size_t(k)]);
            const float t = Intensidad(astros.m[std::size_t(k)], d);
            // Adding in double and rounding back to float rounds the running sum to single after
            // each star, the rounding the fast path must reproduce bit for bit.
            suma = static_cast<float>(double(suma) + double(t));
        }
        sumas[r] = suma;
    }
}

void ganadoresPlanoColumna(const Rejilla &rejilla, const Astros &astros, int c, std::int32_t *ganadores)
{
    const int n = astros.cuenta();
    const float x = rejilla.xs[std::size_t(c)];
    for (int r = 0; r < rejilla.filas(); ++r) {
        const float y = rejilla.ys[std::size_t(r)];
        // Starting at 0 with a strict > means only a positive pull can win and an equal later pull
        // never replaces an earlier one; with no stars, -1 stays.
        float maximo = 0;
        std::int32_t ganador = -1;
        for (int k = 0; k < n; ++k) {
            const float d = Distancia(x, y, astros.x[std::size_t(k)], astros.y[std::size_t(k)]);
            const float g = Intensidad(astros.m[std::size_t(k)], d);
            if (g > maximo) {
                maximo = g;
                ganador = k;
            }
        }
        ganadores[r] = ganador;
    }
}

float sumaEnPunto(float x, float y, const Astros &astros)
{
    // A one-point grid sends the single point through the same column code as the whole map, so
    // its value matches the map's.
    Rejilla punto;
    punto.xs = {x};
    punto.ys = {y};
    float suma = 0;
    sumasPlanoColumna(punto, astros, 0, &suma);
    return suma;
}

std::int32_t ganadorEnPunto(float x, float y, const Astros &astros)
{
    Rejilla punto;
    punto.xs = {x};
    punto.ys = {y};
    std::int32_t ganador = -1;
    ganadoresPlanoColumna(punto, astros, 0, &ganador);
    return ganador;
}
