// SPDX-License-Identifier: GPL-3.0-or-later
#include "DibujarCampos.h"

#include "Campo.h"
#include "Paleta.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <memory>
#include <span>
#include <vector>

namespace Herramienta {

void DibujarCampos(Superficie &espacio, const TablaEstrellas &estrellas, std::int32_t &contador,
                   IndicadorProgreso &indicador, Camino camino, ResumenCampos *resumen)
{
    const Rejilla rejilla = Rejilla::crear(espacio.Width(), espacio.Height(), kPasoCampos);
    const Astros astros = leerAstros(estrellas);
    std::vector<std::int32_t> ganadores(std::size_t(rejilla.puntos()));

    // Each column is plotted and reported, in order, as soon as it is done.
    contador = 0;
    const int filas = rejilla.filas();
    std::vector<Color> colores(static_cast<std::size_t>(filas));
    std::unique_ptr<bool[]> poner(new bool[std::size_t(filas)]);
    ganadoresPorColumnas(camino, rejilla, astros, ganadores.data(), [&](int c) {
        // A point where no star pulls is left as it is.
        for (int r = 0; r < filas; ++r) {
            const std::int32_t ganador = ganadores[std::size_t(c) * std::size_t(filas) + std::size_t(r)];
            poner[std::size_t(r)] = ganador >= 0;
            if (ganador >= 0)
                colores[std::size_t(r)] = ColorPaleta(astros.color[std::size_t(ganador)]);
        }
        espacio.PSetRejilla(std::span(rejilla.xs).subspan(std::size_t(c), 1), rejilla.ys, colores.data(),
                            poner.get());
        // The display shows the drawing only when the run is over.
        ProgresoSeguido(0, kPuntosCampos, std::int32_t(c) * filas, std::int32_t(c + 1) * filas, contador,
                        indicador);
    });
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
