// SPDX-License-Identifier: GPL-3.0-or-later
#include "Salidas.h"

#include "Cita.h"
#include "Opciones.h"
#include "Traduccion.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Pairs an output's option name with a pointer to that output's name string in the Opciones, so
// each entry is valid only while those options live.
struct Destino
{
    const char *opcion;
    const std::string *nombre;
};

// "-" is described through the open standard output descriptor, so "-" compares equal by device
// and inode to /dev/stdout or to the file stdout is redirected to; false when the name does not
// exist.
bool datosDe(const std::string &nombre, struct stat &st)
{
    return nombre == "-" ? ::fstat(STDOUT_FILENO, &st) == 0 : ::stat(nombre.c_str(), &st) == 0;
}

// The name with its folders' links and dots worked out, for names that do
// not exist yet.
std::filesystem::path resuelto(const std::string &nombre)
{
    // The error_code overloads keep a failing path from throwing; either call may set e.
    std::error_code e;
    const std::filesystem::path absoluto = std::filesystem::absolute(std::filesystem::path(nombre), e);
    std::filesystem::path p = std::filesystem::weakly_canonical(absoluto, e);
    // If resolving failed, fall back to the lexical form of the absolute path, so "./x" and "x"
    // still match.
    return e ? absoluto.lexically_normal() : p;
}

bool mismoFichero(const std::string &a, const std::string &b)
{
    // Identical strings name one file even when neither exists, with no look at the disk.
    if (a == b)
        return true;
    struct stat sa, sb;
    const bool existeA = datosDe(a, sa), existeB = datosDe(b, sb);
    // Both exist: one device and inode catches links and hard links to one file.
    if (existeA && existeB)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // A file that exists is never one that does not; "-" is matched only through its descriptor,
    // never by path.
    if (existeA != existeB || a == "-" || b == "-")
        return false;
    // Neither exists yet: compare resolved paths, e.g. "out/../a.png" and "a.png" both resolve to
    // the same path.
    return resuelto(a) == resuelto(b);
}

} // namespace

bool comprobarSalidas(const Opciones &o, std::string &error)
{
    // Only the outputs asked for, in a fixed order, so errors name them in that order.
    std::vector<Destino> salidas;
    for (const Destino &d : {Destino{"--exportar-tabla", &o.exportarTabla}, Destino{"--imagen", &o.imagen},
                             Destino{"--mapa", &o.mapa}, Destino{"--campos", &o.campos},
                             Destino{"--valores-mapa", &o.valoresMapa}, Destino{"--valores-campos", &o.valoresCampos}})
        if (!d.nombre->empty())
            salidas.push_back(d);

    struct stat tabla;
    // Compared only when the table is an existing regular file; standard input and other kinds of
    // file are skipped.
    if (!o.tabla.empty() && o.tabla != "-" && ::stat(o.tabla.c_str(), &tabla) == 0 && S_ISREG(tabla.st_mode))
        for (const Destino &d : salidas) {
            struct stat st;
            // An output that does not exist yet cannot be the table.
            if (datosDe(*d.nombre, st) && st.st_dev == tabla.st_dev && st.st_ino == tabla.st_ino) {
                error = formato(traducir("Opciones", "%1 %2 es la tabla que se lee (--tabla): escribirla la borraría; "
                                                     "elija otro nombre"),
                                {d.opcion, citar(*d.nombre, 120)});
                return false;
            }
        }

    // Each pair once (j > i); the first colliding pair in that order is reported.
    for (std::size_t i = 0; i < salidas.size(); ++i)
        for (std::size_t j = i + 1; j < salidas.size(); ++j)
            if (mismoFichero(*salidas[i].nombre, *salidas[j].nombre)) {
                error = formato(traducir("Opciones", "%1 %2 y %3 %4 van al mismo fichero; cada salida necesita el suyo"),
                                {salidas[i].opcion, citar(*salidas[i].nombre, 120), salidas[j].opcion,
                                 citar(*salidas[j].nombre, 120)});
                return false;
            }
    return true;
}
