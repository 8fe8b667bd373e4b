// SPDX-License-Identifier: GPL-3.0-or-later
#include "Csv.h"

#include "Traduccion.h"

#include "Cita.h"

#include <cstdint>

namespace {

// Appends code point c as one to four UTF-8 bytes chosen by its range, with no check for
// surrogates or the upper limit, so the callers here pass valid scalars or 0xFFFD; e.g. U+00E9
// gives 0xC3 0xA9.
void ponerUtf8(std::string &s, std::uint32_t c)
{
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | c >> 6);
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | c >> 12);
        s += char(0x80 | (c >> 6 & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | c >> 18);
        s += char(0x80 | (c >> 12 & 0x3F));
        s += char(0x80 | (c >> 6 & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// Walks one sequence at a time: the lead byte gives the length (0xC0, 0xC1 and bytes above 0xF4
// are refused), each following byte must be 10xxxxxx, and a sequence cut short by the end fails;
// empty text counts as UTF-8.
bool esUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                                           : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        // No overlong forms, no surrogates, nothing above U+10FFFF.
        const unsigned char d = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
        // Only the second byte needs testing: e.g. 0xE0 0x9F would encode below U+0800, and 0xED
        // 0xA0 starts a surrogate.
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d > 0x8F))
            return false;
        i += n;
    }
    return true;
}

// The 32 characters Windows-1252 puts at 0x80..0x9F (0 where it has none).
constexpr std::uint16_t kCp1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The end of the text counts as a line end, so loops built on this stop there without a separate
// size check.
bool finDeLinea(std::string_view texto, std::size_t j)
{
    return j >= texto.size() || texto[j] == '\n' || texto[j] == '\r';
}

// A line skipped between records: empty, blanks only, or a comment.
bool saltada(std::string_view texto, std::size_t i)
{
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'))
        ++i;
    return finDeLinea(texto, i) || texto[i] == '#';
}

// Past the line end at i (LF, CRLF or a lone CR).
std::size_t trasFin(std::string_view texto, std::size_t i)
{
    // At a position that is not a line end, such as the text's end, i comes back unchanged.
    if (i < texto.size() && texto[i] == '\r')
        ++i;
    if (i < texto.size() && texto[i] == '\n')
        ++i;
    return i;
}

// The first CR, LF or the text's end from i on; i itself if it is already there.
std::size_t finDeEstaLinea(std::string_view texto, std::size_t i)
{
    while (!finDeLinea(texto, i))
        ++i;
    return i;
}

} // namespace

// The order of tests matters: a UTF-8 mark, then a UTF-16 mark, then valid UTF-8 taken as it is,
// and only then Windows-1252, so valid UTF-8 is never reread byte by byte.
std::string textoUtf8(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(bytes.substr(3));
    // UTF-16 is recognised only by its mark.
    const bool le = bytes.substr(0, 2) == "\xFF\xFE", be = bytes.substr(0, 2) == "\xFE\xFF";
    if (le || be) {
        std::string s;
        // Two bytes per unit from past the mark; an odd trailing byte is dropped.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
            std::uint32_t c = le ? std::uint32_t(b0 | b1 << 8) : std::uint32_t(b1 | b0 << 8);
            // A high surrogate followed by a low one joins into one code point, e.g. D83D DE00
            // gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and the pair uses up both units.
            if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
                const auto c0 = static_cast<unsigned char>(bytes[i + 2]), c1 = static_cast<unsigned char>(bytes[i + 3]);
                const std::uint32_t bajo = le ? std::uint32_t(c0 | c1 << 8) : std::uint32_t(c1 | c0 << 8);
                if (bajo >= 0xDC00 && bajo < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (bajo - 0xDC00);
                    i += 2;
                }
            }
            // A surrogate left unpaired, high or low, becomes U+FFFD.
            ponerUtf8(s, c >= 0xD800 && c < 0xE000 ? 0xFFFD : c);
        }
        return s;
    }
    // Plain ASCII passes here too.
    if (esUtf8(bytes))
        return std::string(bytes);
    std::string s;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes outside 0x80..0x9F keep their value as the code point; the slots of that range the
        // table leaves at 0 become U+FFFD.
        ponerUtf8(s, c >= 0x80 && c < 0xA0 ? (kCp1252[c - 0x80] ? kCp1252[c - 0x80] : 0xFFFD) : c);
    }
    return s;
}

// Quotes toggle a flag so separators inside a quoted header cell are ignored; a doubled quote
// toggles twice and changes nothing, e.g. "a;b",c gives a comma.
char separadorDe(std::string_view linea)
{
    bool comillas = false, tab = false, puntoYComa = false;
    for (char c : linea) {
        if (c == '"')
            comillas = !comillas;
        else if (!comillas && c == '\t')
            tab = true;
        else if (!comillas && c == ';')
            puntoYComa = true;
    }
    return tab ? '\t' : puntoYComa ? ';' : ',';
}

std::string nombreSeparador(char separador)
{
    return separador == '\t' ? traducir("Tablas", "el tabulador") : citar(std::string(1, separador));
}

// Lines are skipped with the same saltada test partirCsv uses, so this is the line where its first
// record starts; if every line is skipped, i reaches the end and the result is empty.
std::string_view primeraLinea(std::string_view texto)
{
    std::size_t i = 0;
    while (i < texto.size() && saltada(texto, i))
        i = trasFin(texto, finDeEstaLinea(texto, i));
    return texto.substr(i, finDeEstaLinea(texto, i) - i);
}

// linea is the 1-based number of the line at i, raised by saltarFin at each record's end and at
// each LF inside a quoted cell, so Registro::linea stays right after cells that span lines;
// lineaError is written only on failure.
bool partirCsv(std::string_view texto, char separador, std::vector<Registro> &registros, int &lineaError)
{
    registros.clear();
    int linea = 1;
    std::size_t i = 0;
    // The lambda shadows the free function of the same name, hence the :: to reach it.
    auto finDeLinea = [&](std::size_t j) { return ::finDeLinea(texto, j); };
    auto saltarFin = [&] {
        i = trasFin(texto, i);
        ++linea;
    };
    while (i < texto.size()) {
        // Empty lines and comments, at the start of a record only.
        if (saltada(texto, i)) {
            i = finDeEstaLinea(texto, i);
            saltarFin();
            continue;
        }
        Registro r;
        r.linea = linea;
        std::string campo;
        bool citado = false;
        for (;;) {
            // Leading spaces are looked past only to find an opening quote; for an unquoted cell i
            // stays put, so the spaces remain in its value.
            std::size_t k = i;
            while (k < texto.size() && texto[k] == ' ')
                ++k;
            if (k < texto.size() && texto[k] == '"') {
                i = k;
                // A quoted cell: to the closing quote, a doubled one stands
                // for itself; line ends inside belong to the cell.
                const int abre = linea;
                campo.clear();
                citado = true;
                ++i;
                for (;;) {
                    if (i >= texto.size()) {
                        lineaError = abre;
                        return false;
                    }
                    if (texto[i] == '"') {
                        // Two quotes in a row stand for one literal quote, e.g. "a""b" gives a"b.
                        if (i + 1 < texto.size() && texto[i + 1] == '"') {
                            campo += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Only LF raises the count, so a CRLF inside a cell counts as one line.
                    if (texto[i] == '\n')
                        ++linea;
                    campo += texto[i++];
                }
                // Blanks after the closing quote are let be; anything else
                // stays with the cell, as spreadsheets read it.
                while (i < texto.size() && !finDeLinea(i) && texto[i] != separador)
                    campo += texto[i++];
            }
            // After a quoted cell, i already sits at a separator or line end and this adds
            // nothing; for other cells it reads the whole raw value.
            while (!finDeLinea(i) && texto[i] != separador)
                campo += texto[i++];
            r.campos.push_back(campo);
            r.entreComillas.push_back(citado);
            campo.clear();
            citado = false;
            // A separator means another cell follows, even an empty one at the line end, so a,b,
            // gives three cells.
            if (i < texto.size() && texto[i] == separador) {
                ++i;
                continue;
            }
            break;
        }
        registros.push_back(std::move(r));
        // The record ends at its line end; for a quoted cell spanning lines, that is the end of
        // the line where the cell closes.
        saltarFin();
    }
    return true;
}
