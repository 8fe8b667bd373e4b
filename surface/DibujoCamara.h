// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Imagen.h"

// The camera the snapshot control shows: 16 x 16 pixels of the program's
// palette on the given back colour (the box's own).
Imagen dibujoCamara(Color fondo);
