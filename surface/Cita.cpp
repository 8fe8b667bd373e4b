// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cita.h"

namespace {

// Length of the valid UTF-8 sequence at the start of s (1 to 4), or 0.
std::size_t secuencia(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                                 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || s.size() < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80)
            return 0;
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F) || (c == 0xF0 && b(1) < 0x90)
        || (c == 0xF4 && b(1) > 0x8F))
        return 0;
    return n;
}

void hex(std::string &s, unsigned char c)
{
    static const char kHex[] = "0123456789ABCDEF";
    s += kHex[c >> 4];
    s += kHex[c & 15];
}

void escape(std::string &s, unsigned char c)
{
    switch (c) {
    case '\n': s += "\\n"; return;
    case '\r': s += "\\r"; return;
    case '\t': s += "\\t"; return;
    default: break;
    }
    s += "\\x";
    hex(s, c);
}

} // namespace

std::string citar(std::string_view valor, std::size_t maximo)
{
    return "«" + limpio(valor, maximo) + "»";
}

std::string limpio(std::string_view valor, std::size_t maximo)
{
    std::string s;
    std::size_t caracteres = 0;
    while (!valor.empty()) {
        if (caracteres == maximo) {
            s += "…";
            break;
        }
        const std::size_t n = secuencia(valor);
        const unsigned char c = static_cast<unsigned char>(valor[0]);
        // C0 and C1 controls, DEL, the line and paragraph separators (a
        // message box breaks the line there) and what is not UTF-8 become
        // escapes.
        const bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(valor[1]) < 0xA0;
        const bool separador = n == 3 && c == 0xE2 && static_cast<unsigned char>(valor[1]) == 0x80 &&
                               (static_cast<unsigned char>(valor[2]) | 1) == 0xA9;
        if (n == 0 || c < 0x20 || c == 0x7F || c1 || separador) {
            if (c1) {
                s += "\\u00"; // a C1 control, by its code point
                hex(s, static_cast<unsigned char>(valor[1]));
                valor.remove_prefix(2);
            } else if (separador) {
                s += static_cast<unsigned char>(valor[2]) == 0xA8 ? "\\u2028" : "\\u2029";
                valor.remove_prefix(3);
            } else {
                escape(s, c);
                valor.remove_prefix(1);
            }
        } else {
            s.append(valor.substr(0, n));
            valor.remove_prefix(n);
        }
        ++caracteres;
    }
    return s;
}
