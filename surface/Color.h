// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A colour as a pixel of the drawing lies in memory: 0xFFRRGGBB in one 32-bit
// word (the value toolkits call 32-bit RGB).
using Color = std::uint32_t;

constexpr Color colorDe(int r, int g, int b)
{
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}
constexpr int rojoDe(Color c) { return int(c >> 16 & 0xFF); }
constexpr int verdeDe(Color c) { return int(c >> 8 & 0xFF); }
constexpr int azulDe(Color c) { return int(c & 0xFF); }
