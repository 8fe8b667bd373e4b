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
// made; at the lowest priority, where the system has one), while the person
// still holds the button. The click takes them if
// they are for its very grid, field and view; they are the fast path's
// figures, a function of those alone. The map's picture is drawn ahead too,
// on a surface of the thread's (the map clears the image first: nothing
// drawn before shows through); the regions, drawn over what the surface
// shows, are drawn by the click. Nothing is reported ahead: the click reports
// each column as it is done, in order, on its own thread, waiting for the
// columns still running, so a long run's progress still moves.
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

    // If the last work started is the map's (the regions') for this grid,
    // field and view of the surface: alListo(desde, hasta) for its columns as
    // they are done, in order, on this thread (for the regions, with their
    // winners already in ganadores, which has the grid's size); then what it
    // threw, thrown here, or its figures: the map's picture exchanged into
    // the surface (image, back colour and current point, as the map leaves
    // them) and where its extremes lie; true. Else what is running is
    // stopped: false.
    bool tomarMapa(Superficie &espacio, const Rejilla &rejilla, const Astros &astros, const ColumnasListas &alListo,
                   ExtremosRejilla &donde);
    bool tomarCampos(const Superficie &espacio, const Rejilla &rejilla, const Astros &astros,
                     std::vector<std::int32_t> &ganadores, const ColumnasListas &alListo);

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

} // namespace Herramienta
