// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzzer holds the program to. A broken rule aborts, so that
// libFuzzer (or the plain replay of the stored inputs) stops on the input
// and says which rule it broke.

#include "ArchivoTabla.h"

#include <string_view>
#include <vector>

[[noreturn]] void incumplida(const char *regla, std::string_view detalle = {});

inline void exigir(bool cumple, const char *regla, std::string_view detalle = {})
{
    if (!cumple)
        incumplida(regla, detalle);
}

// One line a person reads: valid UTF-8, not empty, no control character and
// no line or paragraph separator (a message box breaks the line there).
bool unaLinea(std::string_view texto);

// The bytes read as a table and held to the format's rules: accepted stars
// lie within its bounds and read back bit for bit once written, by the
// program and in each dialect a spreadsheet writes; a refusal is one line
// that names the line at fault, one the text has. Returns the stars read
// (none on a refusal).
std::vector<DatosEstrella> comprobarTabla(std::string_view bytes);
