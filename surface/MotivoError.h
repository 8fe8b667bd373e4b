// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Codes of failures with files: the system's errno values (positive), and
// these of the program's own for what the system does not call an error.
enum CodigoArchivo : int {
    kEsTuberia = -1,         // a named pipe where a file was expected
    kEsDispositivo = -2,     // a device where a file was expected
    kEsSocket = -3,          // a socket where a file was expected
    kTuberiaSinLector = -4,  // a named pipe nobody reads from
    kDemasiadoGrande = -5,   // more bytes than the reader takes
};

// The reason for a failure, in Spanish and in the program's own words for
// every code a file operation may meet, so that it reads the same before the
// toolkit has set the user's locale as after. Reading (leyendo), a missing
// name is a missing file and a refused one a file that may not be read.
std::string motivoError(int codigo, bool leyendo = false);
