// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// Numbers as the program writes them: the shortest general form. Whole
// numbers plainly ("-1234", "49999"), a negative zero as "0"; a double keeps
// up to 15 significant digits and a single up to 7, and both switch to
// exponent form ("1.99E+30") from the magnitude where those digits run out.
QString textoEntero(long long v);
QString textoDouble(double v);
QString textoSingle(float v);
