// SPDX-License-Identifier: GPL-3.0-or-later
#include "DibujoCamara.h"

#include "Paleta.h"

namespace {
// One character a pixel, each a palette index in hexadecimal; '.' is the
// box's own back colour.
const char *const kCamara[16] = {
    "................",
    "................",
    "....0000........",
    "...077770.......",
    ".00000000000000.",
    ".08888888888880.",
    ".08800000088ee0.",
    ".0880977790880..",
    ".0880977790880..",
    ".0880999990880..",
    ".08800000088880.",
    ".08888888888880.",
    ".00000000000000.",
    "................",
    "................",
    "................",
};
} // namespace

Imagen dibujoCamara(Color fondo)
{
    Imagen img(16, 16, fondo);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = kCamara[y][x];
            if (c >= '0' && c <= '9')
                img.ponerPixel(x, y, ColorPaleta(c - '0'));
            else if (c >= 'a' && c <= 'f')
                img.ponerPixel(x, y, ColorPaleta(c - 'a' + 10));
        }
    return img;
}
