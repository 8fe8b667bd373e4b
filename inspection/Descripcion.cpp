// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descripcion.h"

#include "Cita.h"
#include "Palabras.h"
#include "Traduccion.h"

std::string descripcionEspacio(int estrellas, const Escala &e, QueMuestra que,
                               std::optional<std::uint64_t> semilla, std::string_view nombreTabla,
                               std::string_view hallado)
{
    // Four cases from the two flags: with neither flag set, only the stars and axes are drawn.
    const std::string dibujo = que.mapa && que.campos ? traducir("Descripcion", "el mapa gravitatorio y los campos")
                               : que.mapa             ? traducir("Descripcion", "el mapa gravitatorio")
                               : que.campos           ? traducir("Descripcion", "los campos sobre las estrellas")
                                                      : traducir("Descripcion", "estrellas y ejes");
    // When a seed is present it is used instead of the table name, so a field made from a seed
    // never cites its table.
    const std::string origen = semilla ? formato(traducir("Descripcion", "semilla %1"), {std::to_string(*semilla)})
                                       : formato(traducir("Descripcion", "tabla %1"), {citar(nombreTabla)});
    // For example, 25 stars with the map only and seed 7 give "25 estrellas; vista: x de … ;
    // muestra el mapa gravitatorio; semilla 7" before translation.
    std::string texto = formato(traducir("Descripcion", "%1 estrellas; vista: %2; muestra %3; %4"),
                                {std::to_string(estrellas), Palabras::vista(e), dibujo, origen});
    // A finding, when there is one, is joined after a full stop.
    if (!hallado.empty())
        texto += ". " + std::string(hallado);
    return texto;
}
