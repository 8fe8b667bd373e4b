// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatosEstrella.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TablaEstrellas;

// The star table file. Read as any spreadsheet writes it: values between
// commas, semicolons or tabs (found from the header line), a decimal comma
// where the separator is not a comma, cells in double quotes (RFC 4180), in
// UTF-8, UTF-16 or Windows-1252, with or without a byte-order mark, lines
// ending in LF or CRLF; the header "posicionX, posicionY, masa, color" (and
// an optional fifth column "velocidad") in any case, with or without accents
// and blanks ("Posición X"); lines starting with '#' and empty lines are
// skipped. A table holds exactly what the program's own star maker can make:
// whole positions from -3128 to 3128 (x) and -2528 to 2528 (y), a whole mass
// from 4.975E+29 up to, not including, 1.99E+32, a colour 0 to 15, a whole
// speed 0 to 49999 (0 when absent), and 1 to 500 stars.
// Written always in one form: comma separated, numbers in the C locale, the
// shortest text that reads back to the same bits.

// The largest table file read: far above any valid table (500 stars of
// some 60 bytes each), with room for comments.
inline constexpr std::size_t kTamanoMaximoTabla = std::size_t(8) << 20;
inline constexpr const char *kTextoTamanoMaximoTabla = "8 MiB";

struct ErrorTabla
{
    int linea = 0;       // 1-based; 0 for the file as a whole
    std::string columna; // the column by its header as written, if one is at fault
    std::string motivo;  // in Spanish, one line of valid UTF-8
};

// "línea 3, columna «masa»: ..." as a message says it.
std::string textoErrorTabla(const ErrorTabla &error);

// Reads a table; on a broken rule returns false and says which line, which
// column and what was expected.
bool leerTabla(std::string_view texto, std::vector<DatosEstrella> &estrellas, ErrorTabla &error);

// The table file of a field, every number written so that it reads back to
// the same bits; a field made from a seed says it in a first comment line
// ("# semilla 42"), so that it can be made again.
std::string escribirTabla(const TablaEstrellas &estrellas, std::optional<std::uint64_t> semilla = std::nullopt);
