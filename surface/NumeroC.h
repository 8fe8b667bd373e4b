// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Doubles to and from text as the C locale has them, whatever the user's
// locale: a decimal point and no grouping. Where the library has
// std::to_chars and std::from_chars for doubles they do the work; the
// browser's library lacks them, and there the C library's formatting, which
// has only the C locale, takes their place with the same results (a test
// holds the two together).

// Like printf's %.*f and %.*e: correctly rounded.
std::string textoFijo(double v, int decimales);
std::string textoCientifico(double v, int decimales);
// The shortest text that reads back to the same double, fixed or with an
// exponent, whichever is shorter (fixed on a tie), as std::to_chars writes it.
std::string textoExacto(double v);
// The same for a single: the shortest text that reads back to its bits.
std::string textoExacto(float v);
// The whole text as one double, as std::from_chars reads it (no blanks, no
// plus sign, no hexadecimal); false if it is not one.
bool leerDouble(std::string_view texto, double &v);

// The same through the C library alone, for the test that holds the two
// together (its results depend on the C locale, which the browser always
// has and the test sets).
namespace numeroC_conC {
std::string textoFijo(double v, int decimales);
std::string textoCientifico(double v, int decimales);
std::string textoExacto(double v);
std::string textoExacto(float v);
bool leerDouble(std::string_view texto, double &v);
} // namespace numeroC_conC
