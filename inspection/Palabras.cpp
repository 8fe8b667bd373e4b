// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palabras.h"

#include "Cita.h"
#include "Estrella.h"
#include "NumeroC.h"
#include "Paleta.h"
#include "TablaEstrellas.h"
#include "Traduccion.h"

#include <cmath>
#include <cstdlib>

namespace Palabras {

namespace {

// The Unicode minus sign (U+2212) in UTF-8, used in place of the ASCII hyphen.
const char *const kMenos = "\u2212";

// Trailing zeros of a decimal part (and a bare point) left out.
std::string sinCerosFinales(std::string t)
{
    // Without a point, the trailing zeros belong to the integer and must stay, so "100" is
    // returned unchanged.
    if (t.find('.') == std::string::npos)
        return t;
    // "2.500" becomes "2.5"; "3.000" becomes "3." and then "3". The point stops the loop before it
    // reaches the integer digits.
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == '.')
        t.pop_back();
    return t;
}

// A C-locale number text read aloud: the language's decimal mark for the
// point, a true minus sign.
std::string hablado(const std::string &t)
{
    //: The decimal mark of numbers read aloud by a screen reader.
    const std::string coma = traducir("Números", ",");
    std::string r;
    for (char c : t) {
        if (c == '.')
            r += coma;
        else if (c == '-')
            r += kMenos;
        else
            r += c;
    }
    // A text that was "-0.00" becomes "-0" after trimming and would be read as minus zero, so it
    // is returned as a plain "0".
    return r == kMenos + std::string("0") ? "0" : r;
}

std::string soles(double masa)
{
    const double s = masa / kMasaSolar;
    // Fewer decimals as the value grows: 12.34 suns gives "12", 2.345 gives "2.3" and 0.456 gives
    // "0.46", rounded as textoFijo rounds.
    const int decimales = s >= 10 ? 0 : s >= 1 ? 1 : 2;
    const std::string t = hablado(sinCerosFinales(textoFijo(s, decimales)));
    // Singular only when the spoken text is exactly "1". So 1.04 suns, which prints as "1.0" and
    // is trimmed to "1", takes "sol", while 1.5 takes "soles".
    return formato(t == "1" ? traducir("Palabras", "%1 sol") : traducir("Palabras", "%1 soles"), {t});
}

std::string lugar(float x, float y)
{
    return formato(traducir("Palabras", "x %1, y %2"), {numero(x), numero(y)});
}

} // namespace

std::string numero(double v)
{
    // NaN and the infinities are put into words before fabs and log10 see them.
    if (std::isnan(v))
        return traducir("Números", "sin valor");
    if (std::isinf(v))
        return (v > 0 ? "" : kMenos) + traducir("Números", "infinito");
    const double a = std::fabs(v);
    // Zero, negative zero included, is caught here because log10(0) is minus infinity.
    if (a == 0)
        return "0";
    // Outside 0.001 to 10 000 000 the fixed form would be too long or all zeros, so the scientific
    // form is used.
    if (a >= 1e7 || a < 1e-3) {
        // "8.53e+30": the digits before the exponent, then the power of ten.
        const std::string t = textoCientifico(v, 2);
        const std::size_t e = t.find('e');
        // In words, not superscripts, which screen readers read as digits
        // of the number before them ("1032" for 10³²).
        const int exponente = std::atoi(t.c_str() + e + 1);
        return formato(traducir("Números", "%1 × 10 elevado a %2"),
                       {hablado(sinCerosFinales(t.substr(0, e))),
                        (exponente < 0 ? kMenos : "") + std::to_string(std::abs(exponente))});
    }
    // Six significant digits in all. For 1234.5678, floor(log10) is 3, so 2 decimals give
    // "1234.57"; for 0.0123 it is -2, so 7 decimals give "0.0123000", trimmed to "0.0123".
    const int decimales = std::max(0, 5 - int(std::floor(std::log10(a))));
    return hablado(sinCerosFinales(textoFijo(v, decimales)));
}

std::string estrella(const Estrella &e, int n)
{
    // Positions are narrowed to float before they are spoken, as MostrarDatos narrows them for the
    // labels.
    return formato(traducir("Palabras", "Estrella %1: %2, masa %3 kg (%4), color %5"),
                   {std::to_string(n), lugar(float(e.posicionX), float(e.posicionY)), numero(e.masa), soles(e.masa),
                    nombreColor(ColorPaleta(e.color))});
}

std::string panel(const TablaEstrellas &estrellas, int n)
{
    const Estrella &e = estrellas[n];
    // The same fields in the same order as MostrarDatos, plus the mass in suns, so the spoken
    // panel matches the labels.
    return formato(traducir("Palabras", "Posición X: %1; Y: %2; Masa: %3 kg (%4); Color: %5; Velocidad: %6; Nº: %7"),
                   {numero(float(e.posicionX)), numero(float(e.posicionY)), numero(e.masa), soles(e.masa),
                    nombreColor(ColorPaleta(e.color)), numero(e.velocidad), std::to_string(n)});
}

std::string panelVacio()
{
    return traducir("Palabras", "Ninguna estrella mostrada todavía");
}

std::string estrellaMarcada(int n)
{
    return formato(traducir("Palabras", "Estrella %1 marcada en el espacio"), {std::to_string(n)});
}

std::string estrellaMasiva(const Estrella &e, int n)
{
    return formato(traducir("Palabras", "La más masiva: %1"), {estrella(e, n)});
}

std::string campoNuevo(int estrellas, std::optional<std::uint64_t> semilla, std::string_view nombreTabla)
{
    const std::string cuantas = formato(estrellas == 1 ? traducir("Palabras", "%1 estrella")
                                                       : traducir("Palabras", "%1 estrellas"),
                                        {std::to_string(estrellas)});
    if (semilla)
        return formato(traducir("Palabras", "Campo nuevo: %1, semilla %2"), {cuantas, std::to_string(*semilla)});
    return formato(traducir("Palabras", "Campo de la tabla %1: %2"), {citar(nombreTabla), cuantas});
}

std::string mapaDibujado(const Herramienta::ExtremosMapa &x, const TablaEstrellas &estrellas)
{
    if (!x.hay)
        return traducir("Palabras", "Mapa gravitatorio dibujado: sin estrellas no hay atracción");
    // The star named beside each extreme is the occupied slot nearest that point, found by
    // estrellaMasCercana.
    auto cerca = [&](float px, float py) { return std::to_string(estrellaMasCercana(estrellas, px, py)); };
    return formato(traducir("Palabras", "Mapa gravitatorio dibujado. Atracción más fuerte en %1 (intensidad %2), "
                                        "cerca de la estrella %3; más débil en %4 (intensidad %5), cerca de la "
                                        "estrella %6"),
                   {lugar(x.xMayor, x.yMayor), numero(x.sumaMayor), cerca(x.xMayor, x.yMayor),
                    lugar(x.xMenor, x.yMenor), numero(x.sumaMenor), cerca(x.xMenor, x.yMenor)});
}

std::string camposDibujados(const Herramienta::ResumenCampos &r)
{
    // A negative mayor is the summary's sign that there are no stars.
    if (r.mayor < 0)
        return traducir("Palabras", "Campos dibujados: sin estrellas no hay regiones");
    const std::string cuantas = formato(r.estrellas == 1 ? traducir("Palabras", "%1 región")
                                                         : traducir("Palabras", "%1 regiones"),
                                        {std::to_string(r.estrellas)});
    // The largest region's share of grid points: 1300 of 5000 points gives 26. With zero points
    // the share is 0, so there is no division by zero.
    const double parte = r.puntos > 0 ? 100.0 * r.puntosMayor / r.puntos : 0;
    return formato(traducir("Palabras", "Campos dibujados: %1; la mayor, de la estrella %2, cubre el %3 % del espacio"),
                   {cuantas, std::to_string(r.mayor), numero(std::round(parte))});
}

std::string vista(const Escala &e)
{
    return formato(traducir("Palabras", "x de %1 a %2, y de %3 a %4"),
                   {numero(e.left()), numero(e.right()), numero(e.bottom()), numero(e.top())});
}

std::string vistaNueva(CambioVista cambio, const Escala &e)
{
    // Any change other than Ampliada or Anterior is spoken as a shift.
    const std::string que = cambio == CambioVista::Ampliada   ? traducir("Palabras", "Vista ampliada: %1")
                            : cambio == CambioVista::Anterior ? traducir("Palabras", "Vista anterior: %1")
                                                              : traducir("Palabras", "Vista desplazada: %1");
    return formato(que, {vista(e)});
}

std::string guardado(Guardado que, std::string_view ruta)
{
    const std::string plantilla = que == Guardado::Fotografia ? traducir("Palabras", "Fotografía guardada en %1")
                                  : que == Guardado::Tabla    ? traducir("Palabras", "Tabla guardada en %1")
                                                              : traducir("Palabras", "Dibujo guardado en %1");
    return formato(plantilla, {citar(ruta, 200)});
}

std::string descargada(bool tabla, std::string_view nombre)
{
    return formato(tabla ? traducir("Palabras", "Tabla descargada como %1")
                         : traducir("Palabras", "Fotografía descargada como %1"),
                   {citar(nombre)});
}

std::string copiado()
{
    return traducir("Palabras", "Dibujo copiado");
}

std::string cursor(bool activo)
{
    return activo ? traducir("Palabras",
                             "Cursor de teclado en el espacio: Mayúsculas y flechas lo mueven, con Control de diez en diez")
                  : traducir("Palabras", "Cursor de teclado retirado");
}

std::string juntos(std::string_view a, std::string_view b)
{
    // If either part is empty, the other is returned alone, with no stray full stop; two empty
    // parts give an empty text.
    if (a.empty() || b.empty())
        return std::string(a.empty() ? b : a);
    return std::string(a) + ". " + std::string(b);
}

int estrellaMasCercana(const TablaEstrellas &estrellas, float x, float y)
{
    int mejor = -1;
    // The starting value of menor is never used in a comparison: while mejor is negative, the
    // first occupied slot is taken without a test.
    double menor = 0;
    for (int k = 0; k < estrellas.cuenta(); ++k) {
        if (!estrellas.ocupada(k))
            continue;
        // Positions are rounded to float first, as elsewhere in this file, then widened to double
        // for the squares.
        const double dx = double(float(estrellas[k].posicionX)) - x, dy = double(float(estrellas[k].posicionY)) - y;
        const double d = dx * dx + dy * dy;
        // The comparison is strict, so on equal distances the lower slot wins. The result is -1
        // when no slot is occupied.
        if (mejor < 0 || d < menor)
            mejor = k, menor = d;
    }
    return mejor;
}

} // namespace Palabras
