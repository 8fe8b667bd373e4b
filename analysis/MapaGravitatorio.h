#pragma once

#include <cstdint>

class IndicadorProgreso;
class Superficie;
class TablaEstrellas;

namespace Herramienta {

// Which computation of the sums and winners a run uses; both give the same
// bits. The plain one is kept as the reference.
enum class Camino { Plano, Rapido };

// Grid step and progress maximum of the map on the laid-out surface: 251
// columns x 203 rows. The buffers hold one entry more than that grid.
inline constexpr float kPasoMapa = 25;
inline constexpr std::int32_t kPuntosMapa = 50953;
inline constexpr int kCapacidadMapa = 50954;

// The raw grey level of a scaled sum a against the run's maximum b and
// minimum c: 255 - ((a - c) * 255) / (b - c) + 100, in double, rounded to
// single.
float Tono(float a, float b, float c);

// The grey level of every sum against the run's maximum and minimum:
// Tono(sum * 1500 rounded to single, maximo, minimo), negative levels to 0,
// rounded half to even to a 16-bit integer (0 to about 355; 255 and more
// plot white).
void nivelesGris(const float *sumas, std::int32_t puntos, float maximo, float minimo, std::int16_t *grises);

// Clears the surface to white and paints the grey intensity map of the
// unzoomed view, reporting progress after every grid point.
void MapaGravitatorio(Superficie &espacio, const TablaEstrellas &estrellas, std::int32_t &contador,
                      IndicadorProgreso &indicador, Camino camino = Camino::Rapido);

} // namespace Herramienta
