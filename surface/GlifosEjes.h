// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// The texts the axes print, as the window's font draws them: its face
// ("Liberation Sans", where the program asks for an empty face name) at 6
// points, 8 pixels at 96 dpi, aliased. Each text's mask is the pixels it
// covers, '#' in rows of '.', placed at (x, y) from the top-left corner of
// the text's box. The table is made by herramientas/generar_glifos from the
// toolkit's own drawing, and a test holds the two together.
struct Glifo
{
    std::string_view texto;
    int x, y;
    const char *const *filas;
    int alto;
};

inline constexpr std::string_view kCaraGlifos = "Liberation Sans";
inline constexpr double kPuntosGlifos = 6;

extern const Glifo kGlifosEjes[];
extern const std::size_t kCuantosGlifos;

// The mask of a text in a face and size, or nullptr where the table has none.
const Glifo *buscarGlifo(std::string_view texto, std::string_view cara, double puntos);
