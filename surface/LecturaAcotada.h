// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MotivoError.h"

#include <cstddef>
#include <string>

// Reads a whole file by its name's bytes ("-" is the standard input), pipes
// and devices included, but never more than `limite` bytes: a longer one
// (or an endless one, such as /dev/zero) gives kDemasiadoGrande once the
// limit is passed. Returns 0 or the error code; `datos` holds what was read.
int leerArchivoAcotado(const std::string &nombre, std::size_t limite, std::string &datos);
