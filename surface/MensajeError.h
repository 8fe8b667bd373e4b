// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErrorEjecucion.h"

#include <QString>

// What the user reads for a run-time error of the given kind, in Spanish.
QString mensajeError(ErrorEjecucion::Tipo tipo);
