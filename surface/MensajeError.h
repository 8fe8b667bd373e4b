// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErrorEjecucion.h"

#include <string>

// What the user reads for a run-time error of the given kind, in the
// user's language (Spanish as written).
std::string mensajeError(ErrorEjecucion::Tipo tipo);
