#include "Campo.h"

#include "Intensidad.h"

// The plain path: one point at a time, stars in table order, through the
// same Distancia and Intensidad the description gives.

void sumasPlano(const Rejilla &rejilla, const Astros &astros, float *sumas)
{
    const int n = astros.cuenta();
    int i = 0;
    for (float x : rejilla.xs) {
        for (float y : rejilla.ys) {
            float suma = 0;
            for (int k = 0; k < n; ++k) {
                const float r = Distancia(x, y, astros.x[k], astros.y[k]);
                const float t = Intensidad(astros.m[k], r);
                suma = static_cast<float>(double(suma) + double(t));
            }
            sumas[i++] = suma;
        }
    }
}

void ganadoresPlano(const Rejilla &rejilla, const Astros &astros, std::int32_t *ganadores)
{
    const int n = astros.cuenta();
    int i = 0;
    for (float x : rejilla.xs) {
        for (float y : rejilla.ys) {
            float maximo = 0;
            std::int32_t ganador = -1;
            for (int k = 0; k < n; ++k) {
                const float r = Distancia(x, y, astros.x[k], astros.y[k]);
                const float g = Intensidad(astros.m[k], r);
                if (g > maximo) {
                    maximo = g;
                    ganador = k;
                }
            }
            ganadores[i++] = ganador;
        }
    }
}
