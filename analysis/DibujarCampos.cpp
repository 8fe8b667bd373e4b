#include "DibujarCampos.h"

#include "Campo.h"
#include "Paleta.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <vector>

namespace Herramienta {

void DibujarCampos(Superficie &espacio, const TablaEstrellas &estrellas, std::int32_t &contador,
                   IndicadorProgreso &indicador, Camino camino)
{
    const Rejilla rejilla = Rejilla::crear(espacio.Width(), espacio.Height(), kPasoCampos);
    const Astros astros = leerAstros(estrellas);
    std::vector<std::int32_t> ganadores(std::size_t(rejilla.puntos()));
    if (camino == Camino::Plano)
        ganadoresPlano(rejilla, astros, ganadores.data());
    else
        ganadoresRapido(rejilla, astros, ganadores.data());

    contador = 0;
    std::int32_t punto = 0;
    const int filas = rejilla.filas();
    for (int c = 0; c < rejilla.columnas(); ++c) {
        for (int r = 0; r < filas; ++r) {
            const std::int32_t ganador = ganadores[std::size_t(c) * filas + r];
            if (ganador >= 0)
                espacio.PSet(rejilla.xs[c], rejilla.ys[r], ColorPaleta(astros.color[ganador]));
            Progreso(0, kPuntosCampos, punto, contador, indicador);
            ++punto;
        }
    }
    indicador.fijarValor(0);
}

} // namespace Herramienta
