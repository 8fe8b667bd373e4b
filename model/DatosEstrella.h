// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The values of one star, as a star table file holds them.
struct DatosEstrella
{
    double posicionX = 0;
    double posicionY = 0;
    double masa = 0;
    std::int16_t color = 0;
    double velocidad = 0;
};
