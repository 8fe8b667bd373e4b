// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tables as spreadsheets write them: text in UTF-8, UTF-16 or the Windows
// Latin-1 page, values between commas, semicolons or tabs, cells in double
// quotes as RFC 4180 has them (a quote inside written twice), lines ending
// in LF or CRLF.

#include <string>
#include <string_view>
#include <vector>

// The text in UTF-8: a byte-order mark dropped, UTF-16 (with its mark)
// turned into UTF-8, and bytes that are not UTF-8 read as Windows-1252, the
// page older spreadsheets write in western Europe.
std::string textoUtf8(std::string_view bytes);

// The separator of a header line: a tab or a semicolon if it holds one
// outside quotes (a tab first), a comma otherwise.
char separadorDe(std::string_view linea);

// One record: the line it starts on (1-based) and its cells, unquoted.
struct Registro
{
    int linea = 0;
    std::vector<std::string> campos;
    std::vector<bool> entreComillas; // each cell's, as written
};

// The first line that partirCsv does not skip, without its line end: a
// table's header ("" if there is none). Lines end as partirCsv ends them.
std::string_view primeraLinea(std::string_view texto);

// Splits the text into records, skipping empty lines and lines whose first
// character other than a blank is '#'. False on quotes that never close,
// with the line they open on.
bool partirCsv(std::string_view texto, char separador, std::vector<Registro> &registros, int &lineaError);

// "«;»", "«,»", "el tabulador": the separator as a message names it.
std::string nombreSeparador(char separador);
