// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextoNumero.h"

#include "NumeroC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Trailing zeros are cut only when the text has a decimal point, so "100" stays whole while
// "1.500" becomes "1.5" and "2.000" becomes "2".
std::string recortar(std::string s)
{
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return s;
}

std::string general(double v, int digitos)
{
    // A negative zero compares equal to zero, so it takes this branch too.
    if (v == 0)
        return "0"; // also a negative zero
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v < 0 ? "-Inf" : "Inf";

    // Round to the significant digits first: the exponent after rounding
    // decides the form (999999999999999.5 becomes 1E+15).
    const std::string cientifica = textoCientifico(v, digitos - 1);
    // The exponent comes from the digits after the 'e' of the scientific text, after rounding to
    // the significant digits.
    const std::size_t e = cientifica.find('e');
    const int exponente = std::atoi(cientifica.c_str() + e + 1);

    // With 15 digits, an exponent of 15 or more, or below -5 (0.000001 has -6), takes exponent
    // form, padded to two digits: "1E-06".
    if (exponente >= digitos || exponente < -5) {
        std::string exp = std::to_string(std::abs(exponente));
        if (exp.size() < 2)
            exp.insert(0, 1, '0');
        return recortar(cientifica.substr(0, e)) + 'E' + (exponente < 0 ? '-' : '+') + exp;
    }
    // digitos - 1 - exponente decimals keep digitos significant digits: 7 digits at exponent 2
    // give 4 decimals, then trimmed.
    std::string s = recortar(textoFijo(v, std::max(0, digitos - 1 - exponente)));
    if (s == "-0")
        s = "0";
    return s;
}

} // namespace

std::string textoEntero(long long v)
{
    return std::to_string(v);
}

std::string textoDouble(double v)
{
    return general(v, 15);
}

std::string textoSingle(float v)
{
    return general(double(v), 7);
}

std::string textoPrint(double v)
{
    // NaN is not below zero, so it gets the blank too.
    return v < 0 ? textoDouble(v) : ' ' + textoDouble(v);
}
