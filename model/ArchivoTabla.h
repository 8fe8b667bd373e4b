// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatosEstrella.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TablaEstrellas;

// The star table file: UTF-8 text, comma separated, the header line
// "posicionX,posicionY,masa,color" (a fifth column "velocidad" optional),
// then one star per line, numbers with a decimal point; lines starting with
// '#' and empty lines are skipped. A table holds exactly what the program's
// own star maker can make: whole positions from -3128 to 3128 (x) and
// -2528 to 2528 (y), a whole mass from 4.975E+29 up to, not including,
// 1.99E+32, a colour 0 to 15, a whole speed 0 to 49999 (0 when absent), and
// 1 to 500 stars.

// The largest table file read: far above any valid table (500 stars of
// some 60 bytes each), with room for comments.
inline constexpr std::size_t kTamanoMaximoTabla = std::size_t(8) << 20;
inline constexpr const char *kTextoTamanoMaximoTabla = "8 MiB";

struct ErrorTabla
{
    int linea = 0;      // 1-based; 0 for the file as a whole
    std::string motivo; // in Spanish, one line of valid UTF-8
};

// Reads a table; on a broken rule returns false and says which line and rule.
bool leerTabla(std::string_view texto, std::vector<DatosEstrella> &estrellas, ErrorTabla &error);

// The table file of a field, every number written so that it reads back to
// the same bits.
std::string escribirTabla(const TablaEstrellas &estrellas);
