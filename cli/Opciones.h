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
    std::string tabla;                            // "-": the standard input
    std::string exportarTabla, imagen, mapa, campos; // "-": the standard output

    // Any of the four outputs: the program writes them and opens no window.
    bool sinVentana() const
    {
        return !exportarTabla.empty() || !imagen.empty() || !mapa.empty() || !campos.empty();
    }
};

// Reads the arguments (the program's name first). On a usage error returns
// false and says why in one Spanish sentence. The toolkit's own options
// (-platform and the like) are let through for it. Looks at no file.
bool leerOpciones(const std::vector<std::string> &argumentos, Opciones &opciones, std::string &error);

// The usage text, in Spanish, every option with one line.
std::string textoAyuda();

// "velmora 2.x.y"
std::string textoVersion();
