// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Escala.h"

#include <vector>

class Superficie;
class TablaEstrellas;

// The press and release of a mouse button on the surface, in world
// coordinates of the view at the time. The fields keep their values between
// gestures: a release without a press works with x1, y1 as they stand.
struct GestoZoom
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    void presionar(float X, float Y);
    // Takes the release point; a plain click (same x or same y) widens the
    // box by 500 on each side. Returns false, leaving every field as it was,
    // when the box would have no width or no height: no view can be set
    // from it and the release is ignored.
    bool soltar(float X, float Y);
};

// The views zoomed away from, most recent last, for going back one zoom at a
// time; a new field empties it.
class HistorialVistas
{
public:
    struct Vista
    {
        float x1, y1, x2, y2;
    };
    void recordar(const Escala &antes) { m_vistas.push_back({antes.left(), antes.top(), antes.right(), antes.bottom()}); }
    bool vacio() const { return m_vistas.empty(); }
    Vista sacar()
    {
        const Vista v = m_vistas.back();
        m_vistas.pop_back();
        return v;
    }
    void vaciar() { m_vistas.clear(); }
    int cuantas() const { return int(m_vistas.size()); }

private:
    std::vector<Vista> m_vistas;
};

// The box of the same size shifted by a quarter of its width (dx = +1 to the
// right on the screen, -1 to the left) or height (dy = +1 up, -1 down).
HistorialVistas::Vista vistaDesplazada(const Escala &actual, int dx, int dy);

namespace Herramienta {

// Sets the view to the box (left x1, top y1, right x2, bottom y2), clears the
// surface and shows it at once, then plots every star strictly inside the
// box, with the axes drawn over them when at least one is inside.
void Ampliar(Superficie &espacio, const TablaEstrellas &estrellas, const float &x1, const float &y1,
             const float &x2, const float &y2);

} // namespace Herramienta
