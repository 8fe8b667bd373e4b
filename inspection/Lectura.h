// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class TablaEstrellas;

// What the readout at the pointer says of the world point (x, y): its
// coordinates, the total pull of all stars there (summed as the map sums it)
// and the star that pulls hardest ("Estrella k", the lower index on a tie).
// Without stars, or where a star lies exactly on the point (a distance of
// 0), only the coordinates.
std::string textoLectura(const TablaEstrellas &estrellas, float x, float y);
