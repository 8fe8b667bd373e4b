// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CampoInicial.h"

#include <string>

struct Opciones;

// Reads the table file the options name into the first field's description
// (never more than a table may hold); on failure returns false with one
// Spanish sentence.
bool prepararCampoInicial(const Opciones &opciones, CampoInicial &inicial, std::string &error);

// Without a window: makes the field, writes every file the options ask for
// and returns the exit status, 0 or 1 (a file that could not be written, or
// a run-time error; one Spanish line on stderr). The files appear together
// or, on any failure, none is created or changed.
int ejecutarSinVentana(const Opciones &opciones, const CampoInicial &inicial);
