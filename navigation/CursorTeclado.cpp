// SPDX-License-Identifier: GPL-3.0-or-later
#include "CursorTeclado.h"

#include "Rejilla.h"
#include "Superficie.h"

#include <algorithm>
#include <cmath>

namespace {
// One cell of the regions' grid in pixels, across and down.
constexpr double kPasoX = Superficie::kAnchoPixels * double(Herramienta::kPasoCampos) / kAnchoTwipsCampo;
// One grid cell in pixels: the surface's pixel size times the grid step over the field's size in
// twips.
constexpr double kPasoY = Superficie::kAltoPixels * double(Herramienta::kPasoCampos) / kAltoTwipsCampo;
} // namespace

// The cursor starts at the surface's centre.
CursorTeclado::CursorTeclado() : m_x(Superficie::kAnchoPixels / 2), m_y(Superficie::kAltoPixels / 2) {}

void CursorTeclado::mover(int dx, int dy, bool largo)
{
    const double pasos = largo ? 10 : 1;
    // A long move covers ten cells; the clamp keeps the cursor on the surface, from 0 to width - 1
    // pixels.
    m_x = std::clamp(m_x + dx * pasos * kPasoX, 0.0, double(Superficie::kAnchoPixels - 1));
    m_y = std::clamp(m_y + dy * pasos * kPasoY, 0.0, double(Superficie::kAltoPixels - 1));
}

int CursorTeclado::columna() const
{
    // After the clamp m_x is never negative, so floor gives the pixel column.
    return int(std::floor(m_x));
}

int CursorTeclado::fila() const
{
    return int(std::floor(m_y));
}
