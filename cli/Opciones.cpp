// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opciones.h"

#include "ArchivoTabla.h"
#include "Cita.h"
#include "Cuentas.h"
#include "Ejemplos.h"
#include "Idioma.h"
#include "Traduccion.h"

#include <array>
#include <string_view>

namespace {

// The order gives each key its index in `vistas` inside `leerOpciones`. There are 15 keys,
// matching that array's size, so a new key needs the array enlarged.
enum class Clave {
    Ayuda, Version, Estrellas, Semilla, Tabla, Exportar, Imagen, Mapa, Campos,
    Ejemplo, Ejemplos, ValoresMapa, ValoresCampos, Idioma, DelToolkit,
};

// `nombre` is written without dashes. `conValor` means the option takes a value, after '=' or as
// the next argument.
struct Definicion
{
    std::string_view nombre;
    Clave clave;
    bool conValor;
};

// Ours, then what the toolkit takes from the command line itself. One dash
// or two, as the toolkit's options have always been written with one.
constexpr Definicion kDefiniciones[] = {
    {"h", Clave::Ayuda, false},
    {"help", Clave::Ayuda, false},
    {"v", Clave::Version, false},
    {"version", Clave::Version, false},
    {"estrellas", Clave::Estrellas, true},
    {"semilla", Clave::Semilla, true},
    {"tabla", Clave::Tabla, true},
    {"exportar-tabla", Clave::Exportar, true},
    {"imagen", Clave::Imagen, true},
    {"mapa", Clave::Mapa, true},
    {"campos", Clave::Campos, true},
    {"ejemplo", Clave::Ejemplo, true},
    {"ejemplos", Clave::Ejemplos, false},
    {"valores-mapa", Clave::ValoresMapa, true},
    {"valores-campos", Clave::ValoresCampos, true},
    {"idioma", Clave::Idioma, true},
    {"platform", Clave::DelToolkit, true},
    {"platformpluginpath", Clave::DelToolkit, true},
    {"platformtheme", Clave::DelToolkit, true},
    {"plugin", Clave::DelToolkit, true},
    {"qwindowgeometry", Clave::DelToolkit, true},
    {"geometry", Clave::DelToolkit, true},
    {"qwindowicon", Clave::DelToolkit, true},
    {"qwindowtitle", Clave::DelToolkit, true},
    {"session", Clave::DelToolkit, true},
    {"display", Clave::DelToolkit, true},
    {"style", Clave::DelToolkit, true},
    {"stylesheet", Clave::DelToolkit, true},
    {"reverse", Clave::DelToolkit, false},
    {"widgetcount", Clave::DelToolkit, false},
    {"nograb", Clave::DelToolkit, false},
    {"dograb", Clave::DelToolkit, false},
    {"sync", Clave::DelToolkit, false},
};

// The match is exact and case-sensitive: "--Help" is unknown. It returns null when no entry
// matches.
const Definicion *buscar(std::string_view nombre)
{
    for (const Definicion &d : kDefiniciones)
        if (d.nombre == nombre)
            return &d;
    return nullptr;
}

// A usage error's sentence, and where to look.
std::string conAyuda(const std::string &frase)
{
    // `frase` replaces %1. The Spanish text is the key `traducir` looks up, so changing it
    // detaches the translations.
    return formato(traducir("Opciones", "%1; velmora --help muestra las opciones"), {frase});
}

// The extension of a file name, in small letters ("" without one).
std::string extension(const std::string &fichero)
{
    // Only the last path part is searched, so "dir.v2/fichero" has no extension. A hidden name
    // ".png" counts as extension "png", since the dot at 0 is found.
    const auto barra = fichero.rfind('/');
    const std::string base = barra == std::string::npos ? fichero : fichero.substr(barra + 1);
    const auto punto = base.rfind('.');
    if (punto == std::string::npos)
        return {};
    std::string ext = base.substr(punto + 1);
    // Only ASCII letters are lowered, which is enough for "BMP" and "PNG".
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return ext;
}

bool esDibujo(const std::string &fichero)
{
    return extension(fichero) == "bmp" || extension(fichero) == "png";
}

} // namespace

std::string textoVersion()
{
    // The adjacent literals are joined at compile time, so VELMORA_VERSION must expand to a string
    // literal.
    return "velmora " VELMORA_VERSION;
}

std::string textoEjemplos()
{
    std::string s;
    // Descriptions start at column 16. A 5-letter name gets 11 spaces, and a name of 15 letters or
    // more gets just 1, so there is always a gap.
    for (const Ejemplo &e : ejemplos())
        s += std::string(e.nombre) + std::string(16 - std::min<std::size_t>(15, e.nombre.size()), ' ') +
             std::string(e.descripcion) + '\n';
    return s;
}

std::string textoAyuda()
{
    // %1 is replaced by `kTextoTamanoMaximoTabla`. The whole text is the translation key, as in
    // `conAyuda`.
    return formato(traducir("Opciones",
               "Uso: velmora [opciones]\n"
               "Visor de la gravedad newtoniana en un campo de estrellas al azar.\n"
               "Sin opciones abre la ventana con un campo nuevo de 10 estrellas.\n"
               "\n"
               "Opciones:\n"
               "  -h, --help                 muestra esta ayuda y termina\n"
               "  -v, --version              muestra la versión y termina\n"
               "  --estrellas N              el campo tiene N estrellas: 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500\n"
               "  --semilla S                hace el campo con la semilla S (0 a 4294967295) en lugar del reloj\n"
               "  --tabla FICHERO            lee las estrellas de una tabla en lugar de hacerlas al azar\n"
               "  --ejemplo NOMBRE           abre uno de los campos que vienen con el programa\n"
               "  --ejemplos                 lista los campos de ejemplo y termina\n"
               "  --idioma CÓDIGO            habla en ese idioma: es, en, pt_BR, fr o ca (sin él, en el del\n"
               "                             escritorio, y en español si no es ninguno de ellos)\n"
               "  --exportar-tabla FICHERO   escribe las estrellas del campo en una tabla\n"
               "  --imagen FICHERO           escribe el campo tal como lo dibuja la ventana al empezar\n"
               "  --mapa FICHERO             escribe el dibujo de \"Mapa Gravitatorio\" sobre el campo\n"
               "  --campos FICHERO           escribe el dibujo de \"Dibujar Campos\" sobre el campo\n"
               "  --valores-mapa FICHERO     escribe la intensidad y el gris de cada punto del mapa\n"
               "  --valores-campos FICHERO   escribe la estrella que más tira en cada punto de los campos\n"
               "\n"
               "Con --exportar-tabla, --imagen, --mapa, --campos o --valores-* no se abre ninguna ventana: se\n"
               "escriben los ficheros pedidos y el programa termina. Los dibujos miden 417 x 337 puntos, en BMP\n"
               "o PNG según la extensión (.bmp, .png). Los valores van en CSV (x,y,tiron,gris o x,y,estrella,\n"
               "punto por punto, columna a columna) o en NPY de NumPy según la extensión (.csv, .npy).\n"
               "Una tabla es texto con la cabecera posicionX,posicionY,masa,color (y una quinta columna\n"
               "velocidad si se quiere) y una estrella por línea, separada por comas, puntos y coma o\n"
               "tabuladores como la guardan las hojas de cálculo (con punto y coma o tabulador, la coma es\n"
               "la coma decimal); se leen como mucho 500 estrellas y %1. El nombre - es la entrada estándar "
               "para --tabla y\n"
               "la salida estándar para --exportar-tabla y --valores-*. Cada salida necesita un nombre\n"
               "propio, distinto del de la tabla que se lee.\n"
               "\n"
               "Estado de salida: 0 si todo fue bien, 1 si un fichero no se pudo leer o escribir,\n"
               "2 si las opciones no son válidas.\n"),
                   {kTextoTamanoMaximoTabla});
}

bool leerOpciones(const std::vector<std::string> &argumentos, Opciones &o, std::string &error)
{
    // `o` is reset first, so nothing from an earlier call survives into this one.
    o = Opciones();
    // This array is indexed by `Clave` and marks options already seen, to catch repeats.
    std::array<bool, 15> vistas{};
    bool sinMasOpciones = false;
    for (std::size_t i = 1; i < argumentos.size(); ++i) {
        const std::string &arg = argumentos[i];
        // A lone "-", any word not starting with '-', and anything after "--" are all errors.
        // Nothing here is taken as a positional argument.
        if (sinMasOpciones || arg.size() < 2 || arg[0] != '-') {
            error = conAyuda(formato(traducir("Opciones", "argumento no esperado %1"), {citar(arg)}));
            return false;
        }
        if (arg == "--") {
            sinMasOpciones = true;
            continue;
        }
        std::string_view nombre(arg);
        // One or two dashes are stripped, so "-tabla" and "--tabla" are the same. "---tabla"
        // leaves "-tabla", which `buscar` does not know.
        nombre.remove_prefix(nombre.substr(0, 2) == "--" ? 2 : 1);
        std::optional<std::string> valor;
        // "--semilla=7" splits into name "semilla" and value "7". "--mapa=" gives an empty value,
        // which is rejected further down.
        if (const auto igual = nombre.find('='); igual != std::string_view::npos) {
            valor = std::string(nombre.substr(igual + 1));
            nombre = nombre.substr(0, igual);
        }
        const Definicion *d = buscar(nombre);
        if (!d) {
            // The quoted name stops at '=', so the value is not echoed back.
            error = conAyuda(formato(traducir("Opciones", "opción desconocida %1"), {citar(arg.substr(0, arg.find('=')))}));
            return false;
        }
        if (!d->conValor && valor) {
            error = conAyuda(
                formato(traducir("Opciones", "la opción %1 no lleva valor"), {citar(arg.substr(0, arg.find('=')))}));
            return false;
        }
        if (d->conValor && !valor) {
            if (i + 1 == argumentos.size()) {
                error = conAyuda(formato(traducir("Opciones", "a la opción %1 le falta su valor"), {citar(arg)}));
                return false;
            }
            // The next argument is taken as the value whatever it looks like. "--tabla --mapa"
            // reads "--mapa" as the table's name.
            valor = argumentos[++i];
        }
        // Toolkit options and their values are passed over without being recorded, so they may
        // repeat.
        if (d->clave == Clave::DelToolkit)
            continue;
        bool &vista = vistas[std::size_t(d->clave)];
        // Only options with a value are refused when repeated. "-h -h" is accepted.
        if (vista && d->conValor) {
            error = conAyuda(formato(traducir("Opciones", "la opción --%1 se ha dado dos veces"), {d->nombre}));
            return false;
        }
        vista = true;
        switch (d->clave) {
        case Clave::Ayuda: o.ayuda = true; break;
        case Clave::Version: o.version = true; break;
        case Clave::Estrellas:
            // The value must equal one of the `kCuentas` texts exactly. "010" or " 10" leaves the
            // count unset and fails below.
            for (const Cuenta &c : kCuentas)
                if (*valor == c.texto)
                    o.estrellas = c.estrellas;
            if (!o.estrellas) {
                error = formato(traducir("Opciones",
                                         "--estrellas %1 no es una de las cantidades 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500"),
                                {citar(*valor)});
                return false;
            }
            break;
        case Clave::Semilla: {
            std::uint64_t v = 0;
            // At most 10 digits fit easily in 64 bits (up to 9999999999), so the accumulation
            // cannot overflow before the range check. "4294967296" is rejected, "007" gives 7, and
            // an empty value fails here.
            bool ok = !valor->empty() && valor->size() <= 10;
            for (char c : *valor) {
                ok = ok && c >= '0' && c <= '9';
                // A non-digit still feeds `v`, but `ok` is already false, so that `v` is never
                // stored.
                v = v * 10 + std::uint64_t(c - '0');
            }
            if (!ok || v > 4294967295ull) {
                error = formato(traducir("Opciones", "--semilla %1 debe ser un número entero de 0 a 4294967295"),
                                {citar(*valor)});
                return false;
            }
            o.semilla = v;
            break;
        }
        case Clave::Tabla: o.tabla = *valor; break;
        case Clave::Exportar: o.exportarTabla = *valor; break;
        case Clave::Imagen: o.imagen = *valor; break;
        case Clave::Mapa: o.mapa = *valor; break;
        case Clave::Campos: o.campos = *valor; break;
        case Clave::Ejemplos: o.listarEjemplos = true; break;
        case Clave::Ejemplo:
            if (!buscarEjemplo(*valor)) {
                error = formato(traducir("Opciones", "no hay ningún ejemplo llamado %1; velmora --ejemplos los lista"),
                                {citar(*valor)});
                return false;
            }
            o.ejemplo = *valor;
            break;
        case Clave::ValoresMapa: o.valoresMapa = *valor; break;
        case Clave::ValoresCampos: o.valoresCampos = *valor; break;
        case Clave::Idioma:
            // The canonical spelling is stored, so "--idioma=EN_gb" keeps "en". The `continue`
            // skips the empty-value check, which an empty name never reaches anyway because
            // `idiomaLlamado` rejects it.
            if (const auto i = idiomaLlamado(*valor)) {
                o.idioma = *i;
                continue;
            }
            error = formato(traducir("Opciones", "--idioma %1 no es uno de los idiomas es, en, pt_BR, fr o ca"),
                            {citar(*valor)});
            return false;
        case Clave::DelToolkit: break;
        }
        // This is reached by every value option whose case broke out of the switch, the file names
        // among them. "--imagen=" is caught here.
        if (d->conValor && valor->empty()) {
            error = formato(traducir("Opciones", "--%1 necesita el nombre de un fichero"), {d->nombre});
            return false;
        }
    }
    // These checks run after the loop, so the order of the arguments does not matter.
    if (!o.tabla.empty() && (o.estrellas || o.semilla)) {
        error = traducir("Opciones",
                         "--tabla no se puede usar junto con --estrellas ni con --semilla: las estrellas salen de la tabla");
        return false;
    }
    if (!o.ejemplo.empty() && (o.estrellas || o.semilla || !o.tabla.empty())) {
        error = traducir("Opciones", "--ejemplo no se puede usar junto con --tabla, --estrellas ni --semilla: las "
                                     "estrellas salen del ejemplo");
        return false;
    }
    // "-" stands for CSV on standard output. Any other name must end in .csv or .npy, in any case.
    for (const std::string *valores : {&o.valoresMapa, &o.valoresCampos})
        if (!valores->empty() && *valores != "-" && extension(*valores) != "csv" && extension(*valores) != "npy") {
            error = formato(traducir("Opciones", "%1: los valores se escriben en CSV o NPY; el nombre debe acabar en "
                                                 ".csv o .npy (o ser - para el CSV en la salida estándar)"),
                            {citar(*valores, 120)});
            return false;
        }
    for (const std::string *dibujo : {&o.imagen, &o.mapa, &o.campos}) {
        // A drawing's format comes from its extension, so "-" has none to give.
        if (*dibujo == "-") {
            error = traducir("Opciones", "un dibujo no se escribe en la salida estándar («-»): su formato sale de "
                                         "la extensión del nombre, .bmp o .png");
            return false;
        }
        // The extension is compared in lower case, so "MAPA.PNG" is accepted.
        if (!dibujo->empty() && !esDibujo(*dibujo)) {
            error = formato(traducir("Opciones", "%1: el dibujo se escribe en BMP o PNG; el nombre debe acabar en .bmp o .png"),
                            {citar(*dibujo, 120)});
            return false;
        }
    }
    return true;
}
