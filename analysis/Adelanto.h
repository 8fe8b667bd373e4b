// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Campo.h"
#include "GrisesRapidos.h"

#include <cstdint>
#include <memory>
#include <vector>

class Superficie;
class TablaEstrellas;

namespace Herramienta {

// The figures of a click worked out ahead: from the moment its button goes
// down, on a thread of its own (kept for the next ones, with the tables it
// made), while the person still holds the button. The click takes them if
// they are for its very grid and field; they are the fast path's figures,
// a function of those alone. Nothing is drawn or reported ahead: the click
// reports each column as it is done, in order, on its own thread, and draws,
// as it would have without them; it waits for the columns still running, so
// a long run's progress still moves.
//
// Without threads (the browser's build) nothing is worked out ahead.
class Adelanto
{
public:
    Adelanto();
    ~Adelanto(); // stops what is running, and the thread
    Adelanto(const Adelanto &) = delete;
    Adelanto &operator=(const Adelanto &) = delete;

    // Starts the map's levels, or the regions' winners, of the field on the
    // surface's grid; what was started before is stopped and dropped. Never
    // fails: work that cannot be started is left to the click.
    void mapa(const Superficie &espacio, const TablaEstrellas &estrellas);
    void campos(const Superficie &espacio, const TablaEstrellas &estrellas);

    // If the last work started is the map's (the regions') for this grid and
    // field: alListo(desde, hasta) for its columns as they are done, in
    // order, on this thread (for the regions, with their winners already in
    // ganadores, which has the grid's size); then its figures, or what it
    // threw, thrown here; true. Else what is running is stopped: false.
    bool tomarMapa(const Rejilla &rejilla, const Astros &astros, const ColumnasListas &alListo,
                   std::vector<std::int16_t> &grises, ExtremosRejilla &donde);
    bool tomarCampos(const Rejilla &rejilla, const Astros &astros, std::vector<std::int32_t> &ganadores,
                     const ColumnasListas &alListo);

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

} // namespace Herramienta
