// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatosEstrella.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the first field is made when the program is started with options:
// a count of the selector, a fixed seed instead of the clock, or the stars
// of a table file. Empty, it is the field of a plain start.
struct CampoInicial
{
    std::optional<int> estrellas;                   // one of the selector's counts
    std::optional<std::uint64_t> semilla;           // instead of the clock
    std::optional<std::vector<DatosEstrella>> tabla; // instead of random stars
    std::string nombreTabla;                          // where the table came from, as the user named it
};
