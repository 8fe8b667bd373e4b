// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The program's icon at any size: a star field on black with the red axes,
// a bright star in its grey halo of pull and three smaller coloured stars.
// The same drawing as data/velmora.svg.
QImage iconoPrograma(int lado);
