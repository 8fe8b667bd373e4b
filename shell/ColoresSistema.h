// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The desktop colours the window asks for by role, as the classic scheme has
// them. Fixed here so that the window looks the same on every desktop.
namespace ColoresSistema {
inline const QColor textoTituloInactivo{192, 192, 192}; // window back
inline const QColor textoSeleccionado{255, 255, 255};   // window fore, surface fore
inline const QColor fondoSeleccionado{0, 0, 128};       // "Nº Estrellas"
inline const QColor menu{192, 192, 192};                // progress text, camera box
inline const QColor textoVentana{0, 0, 0};
inline const QColor resalte3D{255, 255, 255};           // warning text
} // namespace ColoresSistema
