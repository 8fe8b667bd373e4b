// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivoTabla.h"

#include "Cita.h"
#include "Csv.h"
#include "NumeroC.h"
#include "TablaEstrellas.h"
#include "Traduccion.h"

#include <cmath>

namespace {

// A row beyond this count is refused with an error, not dropped.
constexpr int kMaxEstrellas = 500;

// An all-blank cell gives an empty view; otherwise the span runs from the first to the last
// non-blank byte.
std::string_view recortado(std::string_view s)
{
    constexpr std::string_view kBlancos = " \t\r\n\v\f";
    const auto a = s.find_first_not_of(kBlancos);
    if (a == std::string_view::npos)
        return {};
    return s.substr(a, s.find_last_not_of(kBlancos) - a + 1);
}

// A header cell as it is compared: small letters, accents and blanks gone.
std::string normalizado(std::string_view s)
{
    std::string n;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Blanks and underscores are dropped, so "Posicion_X" and "posicion X" both compare as
        // "posicionx".
        if (c == ' ' || c == '\t' || c == '_')
            continue;
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0) {
            ++i; // a no-break space
            continue;
        }
        if (c == 0xC3 && i + 1 < s.size()) {
            // The accented vowels of Latin-1, in either case.
            const unsigned char d = static_cast<unsigned char>(s[i + 1]) | 0x20;
            const char *vocal = d == 0xA1 || d == 0xA0 || d == 0xA4 ? "a" : d == 0xA9 || d == 0xA8 || d == 0xAB ? "e"
                                : d == 0xAD || d == 0xAC || d == 0xAF ? "i" : d == 0xB3 || d == 0xB2 || d == 0xB6 ? "o"
                                : d == 0xBA || d == 0xB9 || d == 0xBC ? "u" : nullptr;
            if (vocal) {
                n += vocal;
                ++i;
                continue;
            }
        }
        // Only ASCII capitals are lowered; every other byte is copied as it is.
        n += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return n;
}

// A number of the C locale, the whole cell and nothing else. With a decimal
// comma (a separator other than the comma) the comma is the decimal mark, and
// in a number without an exponent dots between groups of three digits are
// groupings ("3.128" is 3128); a point is still taken as a decimal point
// elsewhere ("1.5", "4.975E+29").
bool numero(std::string_view campo, bool comaDecimal, double &v)
{
    campo = recortado(campo);
    // A plus sign may stand before the digits, and before nothing else.
    if (!campo.empty() && campo.front() == '+') {
        // "+5" reads as "5", while "+", "+-1" and "++1" are refused.
        campo.remove_prefix(1);
        if (campo.empty() || campo.front() == '-' || campo.front() == '+')
            return false;
    }
    if (campo.empty())
        return false;
    std::string texto(campo);
    if (comaDecimal) {
        // fin is the first comma or the end, and it bounds the whole part where groupings may
        // stand.
        const std::size_t fin = std::min(texto.find(','), texto.size());
        // Groupings: dots every three digits of the whole part, after one to
        // three, in a number without an exponent ("4.975E+29" is a mantissa,
        // not a grouping; ".500" is half, not 500).
        const std::size_t primerGrupo = texto.find('.') - (texto.front() == '-' ? 1 : 0);
        bool agrupado = texto.find_first_of("eE") == std::string::npos && texto.find('.') < fin &&
                        primerGrupo >= 1 && primerGrupo <= 3;
        // Each dot must be four places from the next dot or from fin. For example, "-3.128" has
        // its dot at 2 and fin at 6, which makes a grouping and gives -3128. In "1.5" the dot is 2
        // places from fin, so it stays a decimal point.
        for (std::size_t p = texto.find('.'); agrupado && p < fin; p = texto.find('.', p + 1)) {
            std::size_t siguiente = std::min(texto.find('.', p + 1), fin);
            agrupado = siguiente - p == 4;
        }
        if (agrupado) {
            std::string sinPuntos;
            for (std::size_t i = 0; i < texto.size(); ++i)
                if (!(texto[i] == '.' && i < fin))
                    sinPuntos += texto[i];
            texto = sinPuntos;
        }
        // Once groupings are gone, a comma is the decimal mark. For example, "1.234,5" becomes
        // "1234,5" and then 1234.5, while "1.5,2" or "1,2,3" is refused.
        if (texto.find(',') != std::string::npos) {
            if (texto.find('.') != std::string::npos || texto.find(',') != texto.rfind(','))
                return false;
            texto[texto.find(',')] = '.';
        }
    }
    // Beyond what leerDouble accepts, an infinite or NaN result is also refused.
    return leerDouble(texto, v) && std::isfinite(v);
}

// Only whole values pass here; the ranges are checked separately at each column.
bool entero(double v)
{
    return std::floor(v) == v;
}

// The bounds of one header column, with kColumnas in the order the header must follow.
struct Columna
{
    const char *nombre;   // as written
    const char *esperado; // what it takes
    double minimo, tope;  // [minimo, tope], or [minimo, tope) with abierto
    bool abierto;
};

constexpr Columna kColumnas[5] = {
    {"posicionX", PARA_TRADUCIR("Tablas", "un número entero de -3128 a 3128"), -3128, 3128, false},
    {"posicionY", PARA_TRADUCIR("Tablas", "un número entero de -2528 a 2528"), -2528, 2528, false},
    {"masa", PARA_TRADUCIR("Tablas", "un número entero desde 4.975E+29 y menor que 1.99E+32"), 4.975E+29, 1.99E+32,
     true},
    {"color", PARA_TRADUCIR("Tablas", "un número entero de 0 a 15"), 0, 15, false},
    {"velocidad", PARA_TRADUCIR("Tablas", "un número entero de 0 a 49999"), 0, 49999, false},
};

// The cells of a row without the empty ones a spreadsheet leaves at its end.
std::size_t cuantosCampos(const Registro &r)
{
    // Trailing cells that are blank after trimming are dropped, but a quoted empty cell counts, so
    // a row ending in "" keeps it.
    std::size_t n = r.campos.size();
    while (n > 0 && recortado(r.campos[n - 1]).empty() && !r.entreComillas[n - 1])
        --n;
    return n;
}

} // namespace

std::string textoErrorTabla(const ErrorTabla &e)
{
    const std::string columna = citar(e.columna);
    if (e.linea > 0 && !e.columna.empty())
        return formato(traducir("Tablas", "línea %1, columna %2: %3"), {std::to_string(e.linea), columna, e.motivo});
    if (e.linea > 0)
        return formato(traducir("Tablas", "línea %1: %2"), {std::to_string(e.linea), e.motivo});
    if (!e.columna.empty())
        return formato(traducir("Tablas", "columna %1: %2"), {columna, e.motivo});
    return e.motivo;
}

bool leerTabla(std::string_view bytes, std::vector<DatosEstrella> &estrellas, ErrorTabla &error)
{
    // Every failure also clears the vector, so a false result always leaves estrellas empty with
    // error filled in.
    estrellas.clear();
    const std::string texto = textoUtf8(bytes);
    auto fallo = [&](int linea, std::string columna, std::string motivo) {
        error = {linea, std::move(columna), std::move(motivo)};
        estrellas.clear();
        return false;
    };

    // The separator from the header line, the first that is neither empty
    // nor a comment; the text is split by that one alone (a cell in quotes
    // may hold the others).
    const char sep = separadorDe(primeraLinea(texto));
    std::vector<Registro> registros;
    int lineaError = 0;
    if (!partirCsv(texto, sep, registros, lineaError))
        return fallo(lineaError, {}, traducir("Tablas", "unas comillas abiertas en esta línea no se cierran"));
    if (registros.empty())
        return fallo(0, {}, traducir("Tablas", "falta la cabecera \"posicionX,posicionY,masa,color\""));

    const Registro &cabecera = registros.front();
    const std::size_t columnas = cuantosCampos(cabecera);
    // Names are checked before the count, so a wrong name among the first five cells is reported
    // first. A three-cell header with correct names reaches the count check below.
    for (std::size_t i = 0; i < std::min<std::size_t>(columnas, 5); ++i)
        if (normalizado(recortado(cabecera.campos[i])) != normalizado(kColumnas[i].nombre))
            return fallo(cabecera.linea, {},
                         formato(traducir("Tablas", "la cabecera no se entiende: la columna %1 es %2 y debería "
                                                    "ser «%3» (el separador encontrado es %4; se espera posicionX, "
                                                    "posicionY, masa, color y, si se quiere, velocidad)"),
                                 {std::to_string(i + 1), citar(recortado(cabecera.campos[i])), kColumnas[i].nombre,
                                  nombreSeparador(sep)}));
    if (columnas < 4 || columnas > 5)
        return fallo(cabecera.linea, {},
                     formato(columnas == 1 ? traducir("Tablas", "la cabecera tiene %1 columna y debería tener 4 "
                                                              "(posicionX, posicionY, masa, color) o 5 (y velocidad)")
                                           : traducir("Tablas", "la cabecera tiene %1 columnas separadas por %2 y "
                                                                "debería tener 4 (posicionX, posicionY, masa, color) "
                                                                "o 5 (y velocidad)"),
                             {std::to_string(columnas), nombreSeparador(sep)}));

    for (std::size_t j = 1; j < registros.size(); ++j) {
        const Registro &r = registros[j];
        const std::size_t n = cuantosCampos(r);
        // Blank rows are skipped without counting or causing an error.
        if (n == 0)
            continue; // a row left empty
        if (n != columnas)
            return fallo(r.linea, {},
                         formato(traducir("Tablas", "se esperaban %1 valores separados por %2 y hay %3"),
                                 {std::to_string(columnas), nombreSeparador(sep), std::to_string(n)}));
        // With four columns velocidad is never read, so it stays 0.
        double v[5] = {0, 0, 0, 0, 0};
        for (std::size_t i = 0; i < columnas; ++i) {
            const Columna &c = kColumnas[i];
            const std::string columna(recortado(cabecera.campos[i]));
            const std::string_view campo = recortado(r.campos[i]);
            // A decimal comma is assumed whenever the separator is not a comma.
            if (!numero(campo, sep != ',', v[i])) {
                std::string motivo = formato(traducir("Tablas", "%1 no es un número; se esperaba %2"),
                                             {citar(campo), traducir("Tablas", c.esperado)});
                // The hint is added only when a comma-separated file has a comma inside the cell,
                // as a quoted cell can hold.
                if (sep == ',' && campo.find(',') != std::string_view::npos)
                    motivo += traducir("Tablas", " (con comas entre valores, los decimales van con punto)");
                return fallo(r.linea, columna, motivo);
            }
            // masa has an open upper bound, so 4.975E+29 is accepted and 1.99E+32 itself is
            // refused.
            if (!entero(v[i]) || v[i] < c.minimo || (c.abierto ? v[i] >= c.tope : v[i] > c.tope))
                return fallo(r.linea, columna,
                             formato(traducir("Tablas", "se esperaba %1 y hay %2"),
                                     {traducir("Tablas", c.esperado), citar(campo)}));
        }
        // This is checked before adding, so the 501st data row fails with its own line number.
        if (int(estrellas.size()) == kMaxEstrellas)
            return fallo(r.linea, {},
                         formato(traducir("Tablas", "una tabla tiene como mucho %1 estrellas"),
                                 {std::to_string(kMaxEstrellas)}));
        // color lies within 0 to 15 here, so narrowing it to int16 loses nothing.
        estrellas.push_back({v[0], v[1], v[2], std::int16_t(v[3]), v[4]});
    }
    if (estrellas.empty())
        return fallo(0, {}, traducir("Tablas", "la tabla no tiene ninguna estrella"));
    return true;
}

// The velocidad column is always written, and a seed, when given, goes on a "# semilla N" line
// before the header.
std::string escribirTabla(const TablaEstrellas &estrellas, std::optional<std::uint64_t> semilla)
{
    std::string texto;
    if (semilla)
        texto = "# semilla " + std::to_string(*semilla) + '\n';
    texto += "posicionX,posicionY,masa,color,velocidad\n";
    for (int k = 0; k <= estrellas.ultimoIndice() - 1; ++k) {
        const DatosEstrella d = estrellas[k].datos();
        // Positions, mass and speed go through textoExacto, while color is written as a plain
        // integer.
        texto += textoExacto(d.posicionX) + ',' + textoExacto(d.posicionY) + ',' + textoExacto(d.masa) + ',' +
                 std::to_string(d.color) + ',' + textoExacto(d.velocidad) + '\n';
    }
    return texto;
}
