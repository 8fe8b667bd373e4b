// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErrorEjecucion.h"

#include <string>

// What the user reads for a run-time error of the given kind, in Spanish.
std::string mensajeError(ErrorEjecucion::Tipo tipo);
