// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "Herramienta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <cstdint>
#include <string>
#include <vector>

// The stars of a seeded field as the analyses read them: made by the scene
// reset itself, so a seed gives the very field the program makes.
inline Astros astrosDeSemilla(int n, std::uint64_t semilla)
{
    Superficie espacio;
    TablaEstrellas estrellas;
    Aleatorio azar;
    azar.sembrar(semilla);
    std::vector<std::string> lista;
    estrellas.redimensionar(n);
    Herramienta::Reiniciar(espacio, estrellas, azar, lista);
    return leerAstros(estrellas);
}
