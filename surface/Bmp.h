// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Imagen.h"

#include <string>

// A picture as the bytes of a BMP file: 24 bits a pixel, rows from the bottom
// up, each padded to 4 bytes, with the resolution given (3780 dots a metre,
// 96 dpi: the snapshot is pixel for pixel).
std::string codificarBmp(const Imagen &imagen, int puntosPorMetro = 3780);
