// SPDX-License-Identifier: GPL-3.0-or-later
#include "DibujarCampos.h"

#include "Adelanto.h"
#include "Campo.h"
#include "Hilos.h"
#include "Paleta.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <vector>

namespace Herramienta {

void DibujarCampos(Superficie &espacio, const TablaEstrellas &estrellas, std::int32_t &contador,
                   IndicadorProgreso &indicador, Camino camino, ResumenCampos *resumen, Adelanto *adelanto)
{
    const Rejilla rejilla = Rejilla::crear(espacio.Width(), espacio.Height(), kPasoCampos);
    const Astros astros = leerAstros(estrellas);
    // The winners worked out ahead are the fast path's; else the helpers
    // wake while the run is set up.
    if (camino != Camino::Rapido)
        adelanto = nullptr;
    if (camino == Camino::Rapido && !adelanto)
        avisarAyudantes();
    std::vector<std::int32_t> ganadores(std::size_t(rejilla.puntos()));

    // Each column is plotted and reported, in order, as soon as it is done
    // (those done ahead, together); its points go straight into the image,
    // in their star's colour (a point where no star pulls is left as it is).
    contador = 0;
    const int filas = rejilla.filas();
    std::vector<Color> colorEstrella(static_cast<std::size_t>(astros.cuenta()));
    bool sinColor = false; // a star whose colour is not in the palette
    for (std::size_t k = 0; k < colorEstrella.size(); ++k) {
        const bool valido = astros.color[k] >= 0 && astros.color[k] <= 15;
        sinColor = sinColor || !valido;
        colorEstrella[k] = valido ? ColorPaleta(astros.color[k]) : Color();
    }
    const Superficie::PixelesRejilla px = espacio.pixelesRejilla(rejilla.xs, rejilla.ys);
    // The columns desde .. hasta - 1, plotted and then reported together:
    // the display shows the drawing only when the run is over.
    auto plotear = [&](int desde, int hasta) {
        espacio.PSetRejilla(
            px, rejilla.xs, rejilla.ys, std::size_t(desde), std::size_t(hasta),
            [&](std::size_t i) { return colorEstrella[std::size_t(ganadores[i])]; },
            [&](std::size_t i) { return ganadores[i] >= 0; });
        ProgresoSeguido(0, kPuntosCampos, std::int32_t(desde) * filas, std::int32_t(hasta) * filas, contador,
                        indicador);
    };
    auto dibujar = [&](int desde, int hasta) {
        if (!sinColor)
            return plotear(desde, hasta);
        // Such a star's first point raises the palette's error before any
        // point of its column is plotted, after the columns before it.
        for (int c = desde; c < hasta; ++c) {
            for (int r = 0; r < filas; ++r)
                if (const std::int32_t g = ganadores[std::size_t(c) * std::size_t(filas) + std::size_t(r)]; g >= 0)
                    ColorPaleta(astros.color[std::size_t(g)]);
            plotear(c, c + 1);
        }
    };
    if (!adelanto || !adelanto->tomarCampos(espacio, rejilla, astros, ganadores, dibujar)) {
        if (adelanto)
            avisarAyudantes();
        ganadoresPorColumnas(camino, rejilla, astros, ganadores.data(), [&](int c) { dibujar(c, c + 1); });
    }
    indicador.fijarValor(0);
    if (resumen) {
        *resumen = {};
        resumen->puntos = rejilla.puntos();
        std::vector<int> regiones(std::size_t(astros.cuenta()), 0);
        for (std::int32_t g : ganadores)
            if (g >= 0)
                ++regiones[std::size_t(g)];
        for (std::size_t k = 0; k < regiones.size(); ++k) {
            resumen->estrellas += regiones[k] > 0;
            if (regiones[k] > resumen->puntosMayor)
                resumen->mayor = int(k), resumen->puntosMayor = regiones[k];
        }
    }
}

} // namespace Herramienta
