// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct Opciones;

// Every output must be written, and the input never lost: two outputs that
// lead to one file (the same name, "./x" and "x", a link and its target, "-"
// and /dev/stdout), or an output that is the table being read (the same
// file, by device and inode), are a usage error, said in one Spanish
// sentence. Looks at the files but changes none.
bool comprobarSalidas(const Opciones &opciones, std::string &error);
