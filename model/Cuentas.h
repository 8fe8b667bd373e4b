// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The ten choices of the count selector, in its order: the text shown and
// the number of stars it gives.
struct Cuenta
{
    const char *texto;
    std::int16_t estrellas;
};

inline constexpr Cuenta kCuentas[] = {
    {"2", 2},   {"3", 3},   {"5", 5},     {"7", 7},     {"10", 10},
    {"25", 25}, {"50", 50}, {"100", 100}, {"250", 250}, {"500", 500},
};

// The entry chosen when the window opens: "10".
inline constexpr int kCuentaInicial = 4;

// From this many stars on the window warns that the analyses take long
// (compared as a 16-bit signed number, so "100", "250" and "500").
inline constexpr bool conAvisoDeTardanza(std::int16_t estrellas)
{
    return estrellas >= 100;
}
