// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <string>

// The 16-colour palette of the program: 0 is the field's background, 4 the
// axes, 15 the map's background and the scale marks, 0 to 15 the stars.
Color ColorPaleta(int n);

// A colour from whole parts; a part above 255 counts as 255. Callers pass no
// negative part.
Color ColorRgb(int r, int g, int b);

// The name of a palette colour ("rojo", "azul marino", ...) in the user's
// language, for those who cannot see it; empty for a colour outside the
// palette.
std::string nombreColor(Color color);
