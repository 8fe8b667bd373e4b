// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descripcion.h"

#include "Cita.h"
#include "Palabras.h"

std::string descripcionEspacio(int estrellas, const Escala &e, QueMuestra que,
                               std::optional<std::uint64_t> semilla, std::string_view nombreTabla,
                               std::string_view hallado)
{
    const char *dibujo = que.mapa && que.campos ? "el mapa gravitatorio y los campos"
                         : que.mapa             ? "el mapa gravitatorio"
                         : que.campos           ? "los campos sobre las estrellas"
                                                : "estrellas y ejes";
    const std::string origen = semilla ? "semilla " + std::to_string(*semilla) : "tabla " + citar(nombreTabla);
    std::string texto = std::to_string(estrellas) + " estrellas; vista: " + Palabras::vista(e) + "; muestra " +
                        dibujo + "; " + origen;
    if (!hallado.empty())
        texto += ". " + std::string(hallado);
    return texto;
}
