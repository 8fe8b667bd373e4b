// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The fields that ship with the program, ready for a class: each a star
// table as the files in data/ejemplos hold it (and as they are installed),
// built into the program so that it needs no file to find them.
struct Ejemplo
{
    std::string_view nombre;      // "binaria"
    std::string_view descripcion; // one Spanish sentence
    std::string_view tabla;       // the table file's text
};

// In the order they are listed.
std::span<const Ejemplo> ejemplos();

// The example of that name, or nullptr.
const Ejemplo *buscarEjemplo(std::string_view nombre);
