// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descripcion.h"

#include "TextoNumero.h"

std::string descripcionEspacio(int estrellas, const Escala &e, QueMuestra que,
                               std::optional<std::uint64_t> semilla, std::string_view nombreTabla)
{
    const char *dibujo = que.mapa && que.campos ? "el mapa gravitatorio y los campos"
                         : que.mapa             ? "el mapa gravitatorio"
                         : que.campos           ? "los campos sobre las estrellas"
                                                : "estrellas y ejes";
    const std::string origen =
        semilla ? "semilla " + std::to_string(*semilla) : "tabla «" + std::string(nombreTabla) + "»";
    return std::to_string(estrellas) + " estrellas; vista de x " + textoSingle(e.left()) + " a " +
           textoSingle(e.right()) + " y de y " + textoSingle(e.bottom()) + " a " + textoSingle(e.top()) +
           "; muestra " + dibujo + "; " + origen;
}
