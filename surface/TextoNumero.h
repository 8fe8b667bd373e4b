// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Numbers as the program writes them: the shortest general form. Whole
// numbers plainly ("-1234", "49999"), a negative zero as "0"; a double keeps
// up to 15 significant digits and a single up to 7, and both switch to
// exponent form ("1.99E+30") from the magnitude where those digits run out.
// Never localised: a decimal point and no grouping whatever the locale.
std::string textoEntero(long long v);
std::string textoDouble(double v);
std::string textoSingle(float v);

// What the surface prints for v: its number text, after one blank when v is
// not negative (" 0", " 1000", "-1000").
std::string textoPrint(double v);
