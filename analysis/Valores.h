// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Campo.h"

#include <cstdint>
#include <string>
#include <vector>

class TablaEstrellas;

// The numbers the pictures are made from, for plotting elsewhere: each point
// of the grid in its storage order (column by column, each top to bottom).

// The map's: the summed pull exactly as the map computes it, and the grey
// level as plotted (0 to 255; every level from 255 up plots white).
struct ValoresMapa
{
    Rejilla rejilla;
    std::vector<float> tirones;
    std::vector<std::uint8_t> grises;
};

// The regions': the star that pulls hardest, -1 where none does.
struct ValoresCampos
{
    Rejilla rejilla;
    std::vector<std::int32_t> estrellas;
};

// The run-time errors the analyses raise on the same field are raised here.
ValoresMapa valoresMapa(const TablaEstrellas &estrellas, Camino camino = Camino::Rapido);
ValoresCampos valoresCampos(const TablaEstrellas &estrellas, Camino camino = Camino::Rapido);

// As files: CSV with one header line ("x,y,tiron,gris", "x,y,estrella"),
// singles as the shortest text that reads back to their bits; or a NumPy
// array (version 1.0 of its format) of records with the same field names
// (x, y, tiron as little-endian singles, gris as an unsigned byte; estrella
// as a little-endian 16-bit integer), which numpy.load reads as it is.
std::string csvValores(const ValoresMapa &v);
std::string csvValores(const ValoresCampos &v);
std::string npyValores(const ValoresMapa &v);
std::string npyValores(const ValoresCampos &v);
