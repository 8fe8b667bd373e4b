// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <cstdint>
#include <string>

class Superficie;
class TablaEstrellas;

// The six data labels, addressed by index: 0 x, 1 y, 2 mass, 3 colour (as the
// label's back colour), 4 speed, 5 star number. The window implements it.
class PanelDatos
{
public:
    virtual ~PanelDatos() = default;
    virtual void fijarCaption(int indice, const std::string &texto) = 0;
    virtual void fijarColorFondo(int indice, Color color) = 0;
};

// The marker lines on the surface, in the order they are placed.
enum LineaRejilla { rejillasuperior = 0, rejillalateralIz = 1, rejillainf = 2, rejillalateralDr = 3 };

namespace Herramienta {

// Fills the six data labels from star n.
void MostrarDatos(const TablaEstrellas &estrellas, std::int16_t n, PanelDatos &panel);

// Places the four marker lines around star n, each 100 units long with a gap
// of 50 around the star, and shows them.
void MarcarEstrella(const TablaEstrellas &estrellas, std::int16_t n, Superficie &espacio);

// The most massive star: the lowest slot among equal greatest masses; -1 for
// a table without stars.
int IndiceMasiva(const TablaEstrellas &estrellas);

// Shows the most massive star with MostrarDatos and MarcarEstrella. Without
// stars there is nothing to show and nothing changes.
void BuscarMasiva(const TablaEstrellas &estrellas, PanelDatos &panel, Superficie &espacio);

} // namespace Herramienta
