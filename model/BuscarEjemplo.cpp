// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ejemplos.h"

// A linear search in listed order; the first example whose name matches exactly is returned.
const Ejemplo *buscarEjemplo(std::string_view nombre)
{
    for (const Ejemplo &e : ejemplos())
        if (e.nombre == nombre)
            return &e;
    return nullptr;
}
