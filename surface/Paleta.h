#pragma once

#include <QRgb>

// The 16-colour palette of the program: 0 is the field's background, 4 the
// axes, 15 the map's background and the scale marks, 0 to 15 the stars.
QRgb ColorPaleta(int n);

// A colour from whole parts; a part above 255 counts as 255. Callers pass no
// negative part.
QRgb ColorRgb(int r, int g, int b);
