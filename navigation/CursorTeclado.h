// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A point cursor the keyboard moves over the surface's pixels, for those who
// explore the drawing without a mouse: it steps one cell of the regions'
// grid as the laid-out view shows it (ten with a long step), stays inside
// the surface, and names the pixel whose centre the readout is taken at, as
// the pointer's would be.
class CursorTeclado
{
public:
    CursorTeclado();

    bool activo() const { return m_activo; }
    // Switched on, it starts where it was left, at first the middle pixel.
    void fijarActivo(bool activo) { m_activo = activo; }

    // dx = +1 right, dy = +1 down on the screen.
    void mover(int dx, int dy, bool largo);

    int columna() const;
    int fila() const;

private:
    bool m_activo = false;
    double m_x, m_y; // in pixels from the top-left corner
};
