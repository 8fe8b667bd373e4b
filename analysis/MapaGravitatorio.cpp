// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapaGravitatorio.h"

#include "Adelanto.h"
#include "Campo.h"
#include "Grises.h"
#include "GrisesRapidos.h"
#include "Hilos.h"
#include "ErrorEjecucion.h"
#include "Paleta.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Herramienta {

void nivelesMapa(Camino camino, const Rejilla &rejilla, const Astros &astros, std::int16_t *grises,
                 const ColumnasListas &alListo, ExtremosRejilla *donde)
{
    // The fast path finds the levels without every exact sum, where it can.
    if (camino == Camino::Rapido && astros.cuenta() > 0 && grisesRapidos(rejilla, astros, grises, alListo, donde))
        return;
    const int filas = rejilla.filas();
    const std::int32_t puntos = rejilla.puntos();
    // The map's buffer, or the grid's if larger (the map itself refuses one).
    std::vector<float> S(std::max<std::size_t>(kCapacidadMapa, std::size_t(puntos)), 0.0f);
    float maximo = 0;
    float minimo = 1; // as the law has it: not the first sum, not a large value
    ExtremosRejilla extremos;

    // First pass, in storage order: the sums of each column as soon as the
    // column is done, running extremes and one report a point.
    sumasPorColumnas(camino, rejilla, astros, S.data(), [&](int c) {
        for (int r = 0; r < filas; ++r) {
            const std::size_t j = std::size_t(c) * std::size_t(filas) + std::size_t(r);
            const float suma = S[j];
            if (suma > maximo)
                maximo = suma;
            if (suma < minimo)
                minimo = suma;
            extremos.anotar(j == 0, j, suma);
        }
        if (alListo)
            alListo(c, c + 1);
    });
    if (donde)
        *donde = extremos;

    // Second pass: grey levels. Without stars there is no pull anywhere and
    // no scale to set a sum against: the whole map is the white of no pull.
    if (astros.cuenta() > 0)
        nivelesGris(S.data(), puntos, maximo, minimo, grises);
    else
        std::fill(grises, grises + puntos, std::int16_t(255));
}

void dibujarMapa(Superficie &espacio, const Rejilla &rejilla, const std::int16_t *grises)
{
    // A level's grey, made once a level (every level from 255 up is white).
    std::array<Color, 256> gris;
    for (int g = 0; g < 256; ++g)
        gris[std::size_t(g)] = ColorRgb(g, g, g);
    // Each point's grey goes straight into the image. Where no two points
    // share a pixel, a white one finds its pixel white already (the image
    // was cleared to it and nothing else drawn since): only the last point,
    // which leaves the current point, is put whatever its grey.
    const Superficie::PixelesRejilla px = espacio.pixelesRejilla(rejilla.xs, rejilla.ys);
    const bool blancoYaPuesto = px.distintos && gris[255] == ColorPaleta(15);
    const std::size_t ultimo = std::size_t(rejilla.puntos()) - 1;
    espacio.PSetRejilla(
        px, rejilla.xs, rejilla.ys, 0, rejilla.xs.size(),
        [&](std::size_t j) {
            const std::int16_t g = grises[j];
            return g >= 0 ? gris[std::size_t(std::min<int>(g, 255))] : ColorRgb(g, g, g);
        },
        [&](std::size_t j) { return !blancoYaPuesto || grises[j] < 255 || j == ultimo; });
}

void MapaGravitatorio(Superficie &espacio, const TablaEstrellas &estrellas, std::int32_t &contador,
                      IndicadorProgreso &indicador, Camino camino, ExtremosMapa *extremos, Adelanto *adelanto)
{
    const Rejilla rejilla = Rejilla::crear(espacio.Width(), espacio.Height(), kPasoMapa);
    if (rejilla.puntos() > kCapacidadMapa)
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    const Astros astros = leerAstros(estrellas);
    // The map drawn ahead is the fast path's.
    if (camino != Camino::Rapido)
        adelanto = nullptr;
    contador = 0;
    const std::int32_t puntos = rejilla.puntos();
    const int filas = rejilla.filas();
    auto informar = [&](int desde, int hasta) {
        ProgresoSeguido(0, kPuntosMapa, std::int32_t(desde) * filas, std::int32_t(hasta) * filas, contador,
                        indicador);
    };
    ExtremosRejilla donde;
    bool tomado = false;
    try {
        tomado = adelanto && adelanto->tomarMapa(espacio, rejilla, astros, informar, donde);
    } catch (...) {
        // As a run that cleared the image first and failed on the way.
        espacio.fijarBackColor(ColorPaleta(15));
        throw;
    }
    if (!tomado) {
        // The helpers wake while the image is cleared.
        if (camino == Camino::Rapido)
            avisarAyudantes();
        espacio.fijarBackColor(ColorPaleta(15));
        std::vector<std::int16_t> grises(std::size_t(puntos), 255);
        nivelesMapa(camino, rejilla, astros, grises.data(), informar, extremos ? &donde : nullptr);
        dibujarMapa(espacio, rejilla, grises.data());
    }
    indicador.fijarValor(0);
    if (extremos) {
        *extremos = {};
        if (astros.cuenta() > 0 && puntos > 0) {
            const auto x = [&](std::size_t j) { return rejilla.xs[j / std::size_t(filas)]; };
            const auto y = [&](std::size_t j) { return rejilla.ys[j % std::size_t(filas)]; };
            *extremos = {true, x(donde.mayor), y(donde.mayor), donde.sumaMayor,
                         x(donde.menor), y(donde.menor), donde.sumaMenor};
        }
    }
}

} // namespace Herramienta
