// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManAHtml.h"

#include <vector>

namespace {

// Escapes only the three characters that HTML reads as markup in text. Every other byte is copied
// unchanged, quotes and the bytes of multi-byte UTF-8 characters included, so the result suits
// element content but not attribute values.
std::string escapado(std::string_view s)
{
    std::string h;
    for (char c : s) {
        switch (c) {
        case '<': h += "&lt;"; break;
        case '>': h += "&gt;"; break;
        case '&': h += "&amp;"; break;
        default: h += c;
        }
    }
    return h;
}

// A text line: escapes and inline font changes (\fB, \fI, \fR, \fP).
std::string enLinea(std::string_view s)
{
    std::string h;
    // Holds the closing tag of the font run in force, or null when there is none. cerrar writes it
    // out, so a \fI after \fB closes the bold first; runs follow one another and never nest.
    const char *abierta = nullptr;
    auto cerrar = [&] {
        if (abierta)
            h += abierta;
        abierta = nullptr;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A plain character, or a backslash that is the line's last character, is copied with HTML
        // escaping.
        if (s[i] != '\\' || i + 1 == s.size()) {
            h += escapado(s.substr(i, 1));
            continue;
        }
        // c is the character after the backslash, and i now points at it. A \& (zero width) goes
        // to the empty branch below and produces nothing.
        const char c = s[++i];
        if (c == '-' || c == 'e') {
            h += c == '-' ? "-" : "\\";
        } else if (c == '&') {
        } else if (c == '(' && i + 2 < s.size()) {
            // The two characters after \( are a special-character name. Only bu, em and co are
            // known; any other name yields nothing, and i skips past both. For example, "\(bu" at
            // the end of a line of size 4 gives nombre "bu" and a bullet.
            const std::string_view nombre = s.substr(i + 1, 2);
            h += nombre == "bu" ? "•" : nombre == "em" ? "—" : nombre == "co" ? "©" : "";
            i += 2;
        } else if (c == 'f' && i + 1 < s.size()) {
            const char f = s[++i];
            cerrar();
            if (f == 'B') {
                h += "<b>";
                abierta = "</b>";
            } else if (f == 'I') {
                h += "<i>";
                abierta = "</i>";
            }
        } else {
            // An unknown escape drops its backslash and keeps the character, so "\." shows as ".".
            h += escapado(s.substr(i, 1));
        }
    }
    // A run still open at the end of the line is closed, so the HTML of each line is balanced.
    cerrar();
    return h;
}

// The arguments of a macro line, quotes taken off.
std::vector<std::string> argumentos(std::string_view s)
{
    // Arguments are split on spaces. A double quote starts an argument that runs to the next
    // quote, spaces included, and that quote is skipped. For example, "a b" c gives the two
    // arguments a b and c.
    std::vector<std::string> a;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        if (i == s.size())
            break;
        std::string arg;
        if (s[i] == '"') {
            for (++i; i < s.size() && s[i] != '"'; ++i)
                arg += s[i];
            ++i;
        } else {
            for (; i < s.size() && s[i] != ' '; ++i)
                arg += s[i];
        }
        a.push_back(arg);
    }
    return a;
}

// .B, .I and the alternating .BI, .BR, .IR, .RB, .RI, .IB.
std::string fuentes(std::string_view macro, std::string_view resto)
{
    const std::vector<std::string> a = argumentos(resto);
    std::string h;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const char f = macro.size() == 1 ? macro[0] : macro[k % 2];
        const std::string texto = enLinea(a[k]);
        h += f == 'B' ? "<b>" + texto + "</b>" : f == 'I' ? "<i>" + texto + "</i>" : texto;
        // Only .B and .I put a space between arguments; alternating macros join them with none.
        if (macro.size() == 1 && k + 1 < a.size())
            h += ' ';
    }
    return h;
}

} // namespace

// Works line by line with three flags. parrafo is set while a <p> is open; termino is set between
// .TP and its first text line; definicion is set while that tag's <dd> is open. cerrarBloque
// closes whatever is open; it runs on each heading and paragraph macro and once at the end.
std::string htmlDeMan(std::string_view roff)
{
    std::string h;
    bool parrafo = false, termino = false, definicion = false;
    auto cerrarBloque = [&] {
        if (parrafo)
            h += "</p>\n";
        if (definicion)
            h += "</dd></dl>\n";
        parrafo = definicion = termino = false;
    };
    std::size_t i = 0;
    while (i < roff.size()) {
        // When the last line has no newline, i becomes size + 1, which ends the loop.
        std::size_t fin = roff.find('\n', i);
        if (fin == std::string_view::npos)
            fin = roff.size();
        const std::string_view linea = roff.substr(i, fin - i);
        i = fin + 1;
        // Comment lines and the .TH title header produce nothing.
        if (linea.substr(0, 3) == ".\\\"" || linea.substr(0, 3) == ".TH")
            continue;
        std::string_view macro, resto;
        // A line starting with a dot is a macro. macro is the name up to the first space and resto
        // is everything after it; ".BR ls (1)" gives "BR" and "ls (1)". A text line leaves both
        // empty.
        if (!linea.empty() && linea[0] == '.') {
            const std::size_t espacio = linea.find(' ');
            macro = linea.substr(1, espacio == std::string_view::npos ? std::string_view::npos : espacio - 1);
            resto = espacio == std::string_view::npos ? std::string_view() : linea.substr(espacio + 1);
        }
        // The heading's arguments are joined with single spaces, so .SH "SEE ALSO" and .SH SEE
        // ALSO give the same title.
        if (macro == "SH" || macro == "SS") {
            cerrarBloque();
            std::string unido;
            for (const std::string &a : argumentos(resto))
                unido += (unido.empty() ? "" : " ") + a;
            const std::string titulo = enLinea(unido);
            h += (macro == "SH" ? "<h2>" : "<h3>") + titulo + (macro == "SH" ? "</h2>\n" : "</h3>\n");
            continue;
        }
        if (macro == "PP" || macro == "P" || macro == "LP") {
            cerrarBloque();
            continue;
        }
        if (macro == "TP") {
            cerrarBloque();
            h += "<dl><dt>";
            termino = true;
            continue;
        }
        // A line break goes inside the open block and closes nothing.
        if (macro == "br") {
            h += "<br>\n";
            continue;
        }
        std::string texto;
        if (macro.empty())
            texto = enLinea(linea);
        else if (macro == "B" || macro == "I" || macro.size() == 2)
            texto = fuentes(macro, resto);
        else
            continue; // a request the help does not need
        // The first text line after .TP is the term. It closes <dt> and opens <dd>, and the text
        // lines after it go into that <dd> until the next block macro.
        if (termino) {
            h += texto + "</dt><dd>";
            termino = false;
            definicion = true;
            continue;
        }
        // Text outside a definition opens a paragraph if none is open. Each line keeps its
        // newline, which HTML shows as a space.
        if (!parrafo && !definicion) {
            h += "<p>";
            parrafo = true;
        }
        h += texto + '\n';
    }
    cerrarBloque();
    return h;
}
