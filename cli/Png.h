// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Imagen.h"

#include <string>

// A picture as the bytes of a PNG file, by the toolkit's writer, at 96 dpi
// (3780 dots a metre) as the BMP: the same bytes for the same picture.
std::string codificarPng(const Imagen &imagen);
