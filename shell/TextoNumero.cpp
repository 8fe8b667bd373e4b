/*
 * Turns numbers into text in a general number format. Doubles get 15 significant digits and floats
 * get 7, with trailing zeros dropped. Scientific notation, with a sign and an exponent of at least
 * two digits, is used when the rounded exponent is at least the digit count or below -5. general
 * rounds once with %E to find the exponent and then writes the fixed or the scientific form from
 * it.
 */
#include "TextoNumero.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString general(double v, int digitos)
{
    if (v == 0)
        return QStringLiteral("0"); // also a negative zero
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");

    // Round to the significant digits first: the exponent after rounding
    // decides the form (999999999999999.5 becomes 1E+15).
    char buf[64];
    // For example, 123.456 with 15 digits prints 1.23456000000000E+02, so exponente is 2.
    std::snprintf(buf, sizeof buf, "%.*E", digitos - 1, v);
    char *e = std::strchr(buf, 'E');
    const int exponente = std::atoi(e + 1);
    *e = '\0';

    auto recortar = [](QString s) {
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
        return s;
    };

    // For example, 1e15 with 15 digits has exponent 15 and shows as 1E+15, while 0.00001 has
    // exponent -5 and stays fixed as 0.00001.
    if (exponente >= digitos || exponente < -5) {
        QString mantisa = recortar(QString::fromLatin1(buf));
        QString exp = QString::number(std::abs(exponente)).rightJustified(2, QLatin1Char('0'));
        return mantisa + QLatin1Char('E') + (exponente < 0 ? QLatin1Char('-') : QLatin1Char('+')) + exp;
    }
    // The fixed form keeps digitos - 1 - exponente decimals, so the count of significant digits
    // stays at digitos. For example, 123.456 gets 12 decimals, which trimming cuts back to
    // 123.456.
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digitos - 1 - exponente), v);
    QString s = recortar(QString::fromLatin1(buf));
    // A value that prints as "-0" is shown as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

} // namespace

QString textoEntero(long long v)
{
    return QString::number(v);
}

QString textoDouble(double v)
{
    return general(v, 15);
}

QString textoSingle(float v)
{
    return general(double(v), 7);
}
