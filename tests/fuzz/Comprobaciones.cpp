// SPDX-License-Identifier: GPL-3.0-or-later
#include "Comprobaciones.h"

#include "Csv.h"
#include "Herramienta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

void incumplida(const char *regla, std::string_view detalle)
{
    std::fprintf(stderr, "incumplida: %s\n", regla);
    // The detail is cut to its first 2000 bytes so a huge input cannot flood the report; abort()
    // then stops the run on this input.
    if (!detalle.empty())
        std::fprintf(stderr, "  %.*s\n", int(std::min<std::size_t>(detalle.size(), 2000)), detalle.data());
    std::abort();
}

bool unaLinea(std::string_view s)
{
    if (s.empty())
        return false;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = b(i);
        // Sequence length from the lead byte; continuation bytes 0x80–0xBF, 0xC0, 0xC1 and 0xF5
        // upward can lead nothing valid and give 0.
        const std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                                           : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        // The lead keeps its low 7 − n payload bits; for é, C3 A9, that is 0xC3 & 0x1F = 3, and 3
        // << 6 | 0x29 gives U+00E9.
        std::uint32_t punto = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            if ((b(i + k) & 0xC0) != 0x80)
                return false;
            punto = punto << 6 | (b(i + k) & 0x3F);
        }
        const std::uint32_t menor[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, such as E0 80 80 for U+0000 (below menor[3]), values past
        // U+10FFFF and the UTF-16 surrogates.
        if (punto < menor[n] || punto > 0x10FFFF || (punto >= 0xD800 && punto < 0xE000))
            return false;
        if (punto < 0x20 || (punto >= 0x7F && punto < 0xA0) || punto == 0x2028 || punto == 0x2029)
            return false;
        i += n;
    }
    return true;
}

namespace {

bool mismosBits(double a, double b)
{
    // Compares the bytes, unlike ==, which takes -0.0 and 0.0 as equal and never a NaN as equal to
    // itself; a round trip must keep the exact bits.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool mismasEstrellas(const std::vector<DatosEstrella> &a, const std::vector<DatosEstrella> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!mismosBits(a[k].posicionX, b[k].posicionX) || !mismosBits(a[k].posicionY, b[k].posicionY) ||
            !mismosBits(a[k].masa, b[k].masa) || a[k].color != b[k].color ||
            !mismosBits(a[k].velocidad, b[k].velocidad))
            return false;
    return true;
}

bool entreCotas(double v, double minimo, double tope, bool abierto)
{
    // Whole numbers in range only; abierto leaves the top out, as for masa, and a NaN fails
    // floor(v) == v.
    return std::floor(v) == v && v >= minimo && (abierto ? v < tope : v <= tope);
}

// Lines end in LF, CRLF or a lone CR: the most a table's lines can be.
int lineasDe(std::string_view t)
{
    // Starts at 1, so an empty text or one with no line end is one line; "a\r\nb\rc" counts the
    // CRLF once and the lone CR once, giving 3.
    int n = 1;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n' || (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n')))
            ++n;
    return n;
}

// The rows of a table as the program writes it, cell by cell.
std::vector<std::vector<std::string>> celdas(const std::string &canonica)
{
    std::vector<std::vector<std::string>> filas;
    for (std::size_t i = 0; i < canonica.size();) {
        const std::size_t fin = canonica.find('\n', i);
        std::vector<std::string> fila;
        // The row's last cell ends at its newline: "1,2\n" gives "1", then with no comma left b =
        // fin = 3 gives "2".
        for (std::size_t a = i; a <= fin;) {
            const std::size_t b = std::min(canonica.find(',', a), fin);
            fila.push_back(canonica.substr(a, b - a));
            a = b + 1;
        }
        filas.push_back(fila);
        i = fin + 1;
    }
    return filas;
}

// How one spreadsheet writes a table: its header, its cell separator, whether each cell is quoted,
// its line end and its byte encoding.
struct Dialecto
{
    const char *nombre;
    const char *cabecera; // in UTF-8
    char separador;
    bool comillas;
    const char *finLinea;
    enum Codificacion { Utf8, Utf8ConMarca, Cp1252, Utf16le, Utf16be } codificacion;
};

// The dialects of the spreadsheets a class has at hand.
constexpr Dialecto kDialectos[] = {
    {"LibreOffice en español", "posiciónX;posiciónY;masa;color;velocidad", ';', false, "\r\n",
     Dialecto::Utf8ConMarca},
    {"Excel en español", "Posición X;Posición Y;Masa;Color;Velocidad", ';', true, "\r\n", Dialecto::Cp1252},
    {"Excel en inglés", "posicionX,posicionY,masa,color,velocidad", ',', true, "\r\n", Dialecto::Utf8},
    {"texto Unicode de Excel", "Posición X\tPosición Y\tMasa\tColor\tVelocidad", '\t', false, "\r\n",
     Dialecto::Utf16le},
    {"UTF-16 de otro orden", "POSICIÓN X\tPOSICIÓN Y\tMASA\tCOLOR\tVELOCIDAD", '\t', true, "\n",
     Dialecto::Utf16be},
};

std::string codificado(const std::string &utf8, Dialecto::Codificacion c)
{
    if (c == Dialecto::Utf8)
        return utf8;
    if (c == Dialecto::Utf8ConMarca)
        return "\xEF\xBB\xBF" + utf8;
    // UTF-16 starts with its byte-order mark, Cp1252 with none; each character then becomes one
    // byte or one two-byte unit.
    std::string s = c == Dialecto::Utf16le ? "\xFF\xFE" : c == Dialecto::Utf16be ? "\xFE\xFF" : "";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Only ASCII and the Latin-1 letters of the headers are written.
        unsigned char ch = static_cast<unsigned char>(utf8[i]);
        // 0xC3 leads U+00C0–U+00FF: ó, C3 B3, gives 0xC0 | 0x33 = 0xF3, which is its Cp1252 byte
        // and its UTF-16 code unit.
        if (ch == 0xC3)
            ch = static_cast<unsigned char>(0xC0 | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        if (c == Dialecto::Cp1252)
            s += char(ch);
        else if (c == Dialecto::Utf16le)
            s += std::string{char(ch), '\0'};
        else
            s += std::string{'\0', char(ch)};
    }
    return s;
}

std::string enDialecto(const std::vector<std::vector<std::string>> &filas, const Dialecto &d)
{
    // A comment line comes first, so the reader must skip it; row 0 of filas, the program's own
    // header, gives way to the dialect's, hence f starts at 1.
    std::string texto = std::string("# escrita como la escribe ") + d.nombre + d.finLinea + d.cabecera + d.finLinea;
    for (std::size_t f = 1; f < filas.size(); ++f) {
        for (std::size_t c = 0; c < filas[f].size(); ++c) {
            std::string celda = filas[f][c];
            // A semicolon or tab dialect writes the decimal comma, so 1.5 becomes 1,5 and
            // 4.975E+29 becomes 4,975E+29.
            if (d.separador != ',')
                for (char &ch : celda)
                    if (ch == '.')
                        ch = ','; // the decimal comma
            if (c > 0)
                texto += d.separador;
            texto += d.comillas ? '"' + celda + '"' : celda;
        }
        texto += d.finLinea;
    }
    return codificado(texto, d.codificacion);
}

void comprobarAceptada(const std::vector<DatosEstrella> &estrellas)
{
    exigir(!estrellas.empty() && estrellas.size() <= 500, "una tabla tiene de 1 a 500 estrellas");
    // Every value read must be whole and in bounds: positions within ±3128 and ±2528, masa from
    // 4.975E+29 up to but not 1.99E+32, colour 0 to 15, speed 0 to 49999.
    for (const DatosEstrella &e : estrellas)
        exigir(entreCotas(e.posicionX, -3128, 3128, false) && entreCotas(e.posicionY, -2528, 2528, false) &&
                   entreCotas(e.masa, 4.975E+29, 1.99E+32, true) && e.color >= 0 && e.color <= 15 &&
                   entreCotas(e.velocidad, 0, 49999, false),
               "cada valor leído es uno que el creador de estrellas puede dar");

    // The field as the program loads it, written and read again.
    Superficie espacio;
    TablaEstrellas tabla;
    tabla.redimensionar(int(estrellas.size()));
    std::vector<std::string> lista;
    // The stars go through the load the program does and are written back; reading that text must
    // give the first read's bits.
    Herramienta::Reiniciar(espacio, tabla, estrellas, lista);
    const std::string escrita = escribirTabla(tabla);
    std::vector<DatosEstrella> otra;
    ErrorTabla error;
    exigir(leerTabla(escrita, otra, error), "una tabla escrita se lee", textoErrorTabla(error));
    exigir(mismasEstrellas(otra, estrellas), "una tabla escrita se lee con los mismos bits", escrita);

    const auto filas = celdas(escrita);
    for (const Dialecto &d : kDialectos) {
        const std::string texto = enDialecto(filas, d);
        exigir(leerTabla(texto, otra, error), "la tabla en cada dialecto se lee", d.nombre);
        exigir(mismasEstrellas(otra, estrellas), "la tabla en cada dialecto da las mismas estrellas", d.nombre);
    }
}

void comprobarRechazo(const ErrorTabla &error, std::string_view bytes)
{
    const std::string dicho = textoErrorTabla(error);
    exigir(unaLinea(dicho), "un rechazo es una línea de UTF-8", dicho);
    exigir(dicho.size() <= 1000, "un rechazo es corto", dicho);
    exigir(error.linea >= 0 && error.linea <= lineasDe(textoUtf8(bytes)), "la línea de un rechazo existe", dicho);
    const std::string linea = "línea " + std::to_string(error.linea);
    exigir(error.linea == 0 ? dicho.rfind("línea ", 0) != 0
                            : dicho.rfind(linea, 0) == 0 && (dicho.size() == linea.size() ||
                                                             dicho[linea.size()] == ',' || dicho[linea.size()] == ':'),
           "un rechazo nombra su línea, y solo la suya", dicho);
    if (!error.columna.empty())
        exigir(dicho.find("columna «") != std::string::npos, "un rechazo nombra su columna", dicho);
}

} // namespace

std::vector<DatosEstrella> comprobarTabla(std::string_view bytes)
{
    std::vector<DatosEstrella> estrellas;
    ErrorTabla error;
    if (leerTabla(bytes, estrellas, error)) {
        comprobarAceptada(estrellas);
        return estrellas;
    }
    exigir(estrellas.empty(), "un rechazo no deja estrellas");
    comprobarRechazo(error, bytes);
    return {};
}
