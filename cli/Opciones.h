// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line. Without options the program opens its window as always.
// File names are kept as the bytes given: any name the system accepts.
struct Opciones
{
    bool ayuda = false;
    bool version = false;
    std::optional<int> estrellas;
    std::optional<std::uint64_t> semilla;
    bool listarEjemplos = false;
    std::string tabla;                            // "-": the standard input
    std::string ejemplo;                          // the name of a shipped field
    std::string exportarTabla, imagen, mapa, campos; // "-": the standard output
    std::string valoresMapa, valoresCampos;       // ".csv" or ".npy"; "-": CSV to the standard output
    std::string idioma;                           // one the program speaks; empty: the desktop's

    // Any of the outputs: the program writes them and opens no window.
    bool sinVentana() const
    {
        return !exportarTabla.empty() || !imagen.empty() || !mapa.empty() || !campos.empty() ||
               !valoresMapa.empty() || !valoresCampos.empty();
    }
};

// Reads the arguments (the program's name first). On a usage error returns
// false and says why in one sentence of the user's language. The toolkit's own options
// (-platform and the like) are let through for it. Looks at no file.
bool leerOpciones(const std::vector<std::string> &argumentos, Opciones &opciones, std::string &error);

// The usage text in the user's language, every option with one line.
std::string textoAyuda();

// "velmora 2.x.y"
std::string textoVersion();

// The shipped fields, one a line: the name, then its description.
std::string textoEjemplos();
