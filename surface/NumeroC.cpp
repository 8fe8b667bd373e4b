// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumeroC.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace numeroC_conC {

namespace {

std::string conFormato(const char *formato, int decimales, double v)
{
    const int n = std::snprintf(nullptr, 0, formato, decimales, v);
    std::vector<char> buf(std::size_t(n) + 1);
    std::snprintf(buf.data(), buf.size(), formato, decimales, v);
    return std::string(buf.data(), std::size_t(n));
}

} // namespace

std::string textoFijo(double v, int decimales)
{
    return conFormato("%.*f", decimales, v);
}

std::string textoCientifico(double v, int decimales)
{
    return conFormato("%.*e", decimales, v);
}

namespace {

// The shortest text of v that reads back through leer, as to_chars writes it.
template <typename T, typename Leer>
std::string exacto(T v, Leer leer)
{
    if (std::isnan(v))
        return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    if (v == 0)
        return std::signbit(v) ? "-0" : "0";
    // The fewest significant digits that read back to v; correctly rounded,
    // they are also the nearest to v of that many.
    std::string cientifico;
    for (int p = 0; p <= 17; ++p) {
        cientifico = textoCientifico(double(v), p);
        if (leer(cientifico.c_str()) == v)
            break;
    }
    const std::size_t e = cientifico.find('e');
    const int exponente = std::atoi(cientifico.c_str() + e + 1);
    const bool negativo = cientifico[0] == '-';
    std::string cifras;
    for (std::size_t i = negativo ? 1 : 0; i < e; ++i)
        if (cientifico[i] != '.')
            cifras += cientifico[i];
    // The same digits without an exponent; a whole number is written with
    // all its digits, as to_chars writes it (of the same length).
    std::string fijo;
    if (exponente >= 0) {
        if (cifras.size() <= std::size_t(exponente) + 1)
            fijo = textoFijo(std::fabs(double(v)), 0);
        else
            fijo = cifras.substr(0, std::size_t(exponente) + 1) + '.' + cifras.substr(std::size_t(exponente) + 1);
    } else {
        fijo = "0." + std::string(std::size_t(-exponente - 1), '0') + cifras;
    }
    if (negativo)
        fijo.insert(0, 1, '-');
    return fijo.size() <= cientifico.size() ? fijo : cientifico;
}

} // namespace

std::string textoExacto(double v)
{
    return exacto(v, [](const char *t) { return std::strtod(t, nullptr); });
}

std::string textoExacto(float v)
{
    return exacto(v, [](const char *t) { return std::strtof(t, nullptr); });
}

bool leerDouble(std::string_view texto, double &v)
{
    // What from_chars takes: a minus sign, then digits with a point and an
    // exponent, or inf, infinity, nan (any case).
    std::string_view resto = texto;
    if (!resto.empty() && resto.front() == '-')
        resto.remove_prefix(1);
    if (resto.empty() || !(std::isdigit(static_cast<unsigned char>(resto.front())) || resto.front() == '.' ||
                           resto.front() == 'i' || resto.front() == 'I' || resto.front() == 'n' ||
                           resto.front() == 'N'))
        return false;
    if (resto.size() > 1 && resto[0] == '0' && (resto[1] == 'x' || resto[1] == 'X'))
        return false;
    const std::string copia(texto);
    char *fin = nullptr;
    errno = 0;
    const double leido = std::strtod(copia.c_str(), &fin);
    // Out of range, the text gives no double (a tiny one still does).
    if (fin != copia.c_str() + copia.size() || (errno == ERANGE && (leido == 0 || std::isinf(leido))))
        return false;
    v = leido;
    return true;
}

} // namespace numeroC_conC

#if defined(__cpp_lib_to_chars)

namespace {
std::string conToChars(double v, std::chars_format forma, int decimales)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, forma, decimales);
    return std::string(buf, r.ptr);
}
} // namespace

std::string textoFijo(double v, int decimales)
{
    return conToChars(v, std::chars_format::fixed, decimales);
}

std::string textoCientifico(double v, int decimales)
{
    return conToChars(v, std::chars_format::scientific, decimales);
}

std::string textoExacto(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string textoExacto(float v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool leerDouble(std::string_view texto, double &v)
{
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    return r.ec == std::errc() && r.ptr == texto.data() + texto.size();
}

#else

std::string textoFijo(double v, int decimales)
{
    return numeroC_conC::textoFijo(v, decimales);
}

std::string textoCientifico(double v, int decimales)
{
    return numeroC_conC::textoCientifico(v, decimales);
}

std::string textoExacto(double v)
{
    return numeroC_conC::textoExacto(v);
}

std::string textoExacto(float v)
{
    return numeroC_conC::textoExacto(v);
}

bool leerDouble(std::string_view texto, double &v)
{
    return numeroC_conC::leerDouble(texto, v);
}

#endif
