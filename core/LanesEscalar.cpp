#include "CampoLanes.h"

#include "Intensidad.h"

#include <cmath>

// The scalar lanes: the fallback where no vector unit is found. The same
// steps as the plain path, on the tables made once per run.

namespace campo {

namespace {
float intensidadEscalar(double dx2, double dy2, double masa)
{
    const double rd = double(static_cast<float>(std::sqrt(dx2 + dy2)));
    return static_cast<float>(masa / (rd * rd) * kConstanteGravitatoria);
}
} // namespace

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
} // namespace campo
