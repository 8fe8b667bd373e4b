// SPDX-License-Identifier: GPL-3.0-or-later
// Any command line (the input's pieces between NUL bytes are the arguments):
// either one line that says what is wrong, or a plan that keeps every rule
// of the options and says the same when given back in its plain form. The
// plan's files are then checked as the program checks them before writing,
// with every name rooted in a folder of this run's own: nothing is written
// but that folder's few files, and nothing outside it is looked at.
#include "Comprobaciones.h"
#include "Cuentas.h"
#include "Ejemplos.h"
#include "Opciones.h"
#include "Salidas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string extension(const std::string &nombre)
{
    std::string base = nombre.substr(nombre.rfind('/') + 1);
    const auto punto = base.rfind('.');
    std::string ext = punto == std::string::npos ? "" : base.substr(punto + 1);
    for (char &c : ext)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext;
}

// The rules an accepted plan keeps.
void comprobarPlan(const Opciones &o)
{
    bool cuentaValida = !o.estrellas;
    for (const Cuenta &c : kCuentas)
        cuentaValida = cuentaValida || *o.estrellas == c.estrellas;
    exigir(cuentaValida, "--estrellas es una de las cantidades");
    exigir(!o.semilla || *o.semilla <= 4294967295u, "--semilla cabe en 32 bits");
    exigir(o.tabla.empty() || (!o.estrellas && !o.semilla), "--tabla va sola");
    exigir(o.ejemplo.empty() || (buscarEjemplo(o.ejemplo) && o.tabla.empty() && !o.estrellas && !o.semilla),
           "--ejemplo nombra un ejemplo y va solo");
    for (const std::string *dibujo : {&o.imagen, &o.mapa, &o.campos})
        exigir(dibujo->empty() || extension(*dibujo) == "bmp" || extension(*dibujo) == "png",
               "un dibujo es .bmp o .png", *dibujo);
    for (const std::string *valores : {&o.valoresMapa, &o.valoresCampos})
        exigir(valores->empty() || *valores == "-" || extension(*valores) == "csv" || extension(*valores) == "npy",
               "unos valores son .csv, .npy o -", *valores);
    exigir(o.sinVentana() == !(o.exportarTabla + o.imagen + o.mapa + o.campos + o.valoresMapa + o.valoresCampos).empty(),
           "sin ventana si y solo si hay alguna salida");
}

// The plan as a command line in its plain form.
std::vector<std::string> enForma(const Opciones &o)
{
    std::vector<std::string> a{"velmora"};
    if (o.ayuda)
        a.push_back("--help");
    if (o.version)
        a.push_back("--version");
    if (o.listarEjemplos)
        a.push_back("--ejemplos");
    if (o.estrellas)
        a.push_back("--estrellas=" + std::to_string(*o.estrellas));
    if (o.semilla)
        a.push_back("--semilla=" + std::to_string(*o.semilla));
    const std::pair<const char *, const std::string *> nombres[] = {
        {"--tabla=", &o.tabla},   {"--ejemplo=", &o.ejemplo},           {"--exportar-tabla=", &o.exportarTabla},
        {"--imagen=", &o.imagen}, {"--mapa=", &o.mapa},                 {"--campos=", &o.campos},
        {"--valores-mapa=", &o.valoresMapa}, {"--valores-campos=", &o.valoresCampos}};
    for (const auto &[opcion, valor] : nombres)
        if (!valor->empty())
            a.push_back(opcion + *valor);
    return a;
}

bool iguales(const Opciones &a, const Opciones &b)
{
    return a.ayuda == b.ayuda && a.version == b.version && a.estrellas == b.estrellas && a.semilla == b.semilla &&
           a.listarEjemplos == b.listarEjemplos && a.tabla == b.tabla && a.ejemplo == b.ejemplo &&
           a.exportarTabla == b.exportarTabla && a.imagen == b.imagen && a.mapa == b.mapa && a.campos == b.campos &&
           a.valoresMapa == b.valoresMapa && a.valoresCampos == b.valoresCampos;
}

// This run's folder: a table, a symbolic and a hard link to it, a link that
// leads nowhere, a link to itself, a folder with a picture in it.
struct Carpeta
{
    fs::path raiz;
    Carpeta()
    {
        char plantilla[] = "/tmp/velmora-fuzz-XXXXXX";
        exigir(::mkdtemp(plantilla) != nullptr, "se crea la carpeta de la prueba");
        raiz = plantilla;
        fs::create_directory(raiz / "carpeta");
        for (const char *f : {"tabla.csv", "carpeta/campo.png"})
            std::fclose(std::fopen((raiz / f).c_str(), "w"));
        fs::create_symlink("tabla.csv", raiz / "enlace.csv");
        fs::create_hard_link(raiz / "tabla.csv", raiz / "duro.csv");
        fs::create_symlink("nada.png", raiz / "roto.png");
        fs::create_symlink("bucle.png", raiz / "bucle.png");
        fs::create_directory_symlink("carpeta", raiz / "atajo");
    }
    ~Carpeta()
    {
        std::error_code e;
        fs::remove_all(raiz, e);
    }
    // The name under the folder, or "" where it would leave it.
    std::string enraizado(const std::string &nombre) const
    {
        if (nombre.empty() || nombre == "-")
            return nombre;
        const fs::path p = (raiz / fs::path(nombre).relative_path()).lexically_normal();
        const auto [fin, _] = std::mismatch(raiz.begin(), raiz.end(), p.begin(), p.end());
        return fin == raiz.end() ? (raiz / fs::path(nombre).relative_path()).string() : std::string();
    }
};

bool subeCarpeta(const std::string &nombre)
{
    const fs::path p(nombre);
    return std::find(p.begin(), p.end(), "..") != p.end();
}

bool datos(const std::string &nombre, struct stat &st)
{
    return nombre != "-" && ::stat(nombre.c_str(), &st) == 0;
}

void comprobarDestinos(const Opciones &leidas)
{
    static const Carpeta carpeta;
    Opciones o = leidas;
    std::string *nombres[] = {&o.tabla, &o.exportarTabla, &o.imagen, &o.mapa, &o.campos, &o.valoresMapa,
                              &o.valoresCampos};
    for (std::string *n : nombres) {
        const bool habia = !n->empty();
        *n = carpeta.enraizado(*n);
        if (habia && n->empty())
            return; // a name that climbs out of the folder is not looked at
    }
    std::string error;
    if (!comprobarSalidas(o, error)) {
        exigir(unaLinea(error), "el rechazo de las salidas es una línea", error);
        return;
    }
    // Accepted: no two outputs lead to one file, none to the table read.
    struct stat tabla, a, b;
    const bool hayTabla = datos(o.tabla, tabla) && S_ISREG(tabla.st_mode);
    for (std::size_t i = 1; i < std::size(nombres); ++i) {
        if (nombres[i]->empty())
            continue;
        exigir(!hayTabla || !datos(*nombres[i], a) || a.st_dev != tabla.st_dev || a.st_ino != tabla.st_ino,
               "ninguna salida es la tabla que se lee", *nombres[i]);
        for (std::size_t j = i + 1; j < std::size(nombres); ++j) {
            if (nombres[j]->empty())
                continue;
            exigir(*nombres[i] != *nombres[j], "dos salidas no tienen el mismo nombre", *nombres[i]);
            // Without "..", a name means its plain path ("a/./b", "a//b").
            exigir(subeCarpeta(*nombres[i]) || subeCarpeta(*nombres[j]) ||
                       fs::path(*nombres[i]).lexically_normal() != fs::path(*nombres[j]).lexically_normal(),
                   "dos salidas no son el mismo camino", *nombres[i] + " " + *nombres[j]);
            exigir(!datos(*nombres[i], a) || !datos(*nombres[j], b) || a.st_dev != b.st_dev || a.st_ino != b.st_ino,
                   "dos salidas no son el mismo fichero", *nombres[i] + " " + *nombres[j]);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano)
{
    std::vector<std::string> argumentos{"velmora"};
    const std::string_view texto(reinterpret_cast<const char *>(datos), tamano);
    for (std::size_t i = 0; i <= texto.size();) {
        const std::size_t fin = std::min(texto.find('\0', i), texto.size());
        argumentos.emplace_back(texto.substr(i, fin - i));
        i = fin + 1;
    }
    Opciones o;
    std::string error;
    if (!leerOpciones(argumentos, o, error)) {
        exigir(unaLinea(error), "un error de uso es una línea", error);
        return 0;
    }
    comprobarPlan(o);
    Opciones otra;
    exigir(leerOpciones(enForma(o), otra, error), "el plan en su forma llana se lee", error);
    exigir(iguales(o, otra), "el plan en su forma llana dice lo mismo");
    comprobarDestinos(o);
    return 0;
}
