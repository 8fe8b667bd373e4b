// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextoNumero.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// std::to_chars never looks at the locale: a decimal point and no grouping
// whatever LANG or LC_NUMERIC say.
QString aTexto(double v, std::chars_format forma, int decimales)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, forma, decimales);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

QString recortar(QString s)
{
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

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
    const QString cientifica = aTexto(v, std::chars_format::scientific, digitos - 1);
    const int e = int(cientifica.indexOf(QLatin1Char('e')));
    const int exponente = cientifica.mid(e + 1).toInt();

    if (exponente >= digitos || exponente < -5) {
        const QString mantisa = recortar(cientifica.left(e));
        const QString exp = QString::number(std::abs(exponente)).rightJustified(2, QLatin1Char('0'));
        return mantisa + QLatin1Char('E') + (exponente < 0 ? QLatin1Char('-') : QLatin1Char('+')) + exp;
    }
    QString s = recortar(aTexto(v, std::chars_format::fixed, std::max(0, digitos - 1 - exponente)));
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
