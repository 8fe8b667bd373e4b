// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include "Herramienta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

void GestoZoom::presionar(float X, float Y)
{
    x1 = X;
    y1 = Y;
}

bool GestoZoom::soltar(float X, float Y)
{
    float a = x1, b = y1, c = X, d = Y;
    if (a == c || b == d) {
        a -= 500;
        b += 500;
        c += 500;
        d -= 500;
    }
    if (a == c || b == d)
        return false;
    x1 = a;
    y1 = b;
    x2 = c;
    y2 = d;
    return true;
}

HistorialVistas::Vista vistaDesplazada(const Escala &e, int dx, int dy)
{
    // A quarter of the view in world units, signed as the screen runs: a
    // mirrored view moves the other way in world terms.
    const float cuartoX = (e.right() - e.left()) / 4;
    const float cuartoY = (e.top() - e.bottom()) / 4;
    const float mx = dx * cuartoX, my = dy * cuartoY;
    return {e.left() + mx, e.top() + my, e.right() + mx, e.bottom() + my};
}

namespace Herramienta {

void Ampliar(Superficie &espacio, const TablaEstrellas &estrellas, const float &x1, const float &y1,
             const float &x2, const float &y2)
{
    espacio.Scale(x1, y1, x2, y2);
    espacio.Cls();
    espacio.Refresh();

    // Each star inside is followed by the whole axes. The axes always cover
    // the same pixels with the same colours, so drawing them once after the
    // last star inside leaves exactly the same image.
    bool alguna = false;
    for (int k = 0; k <= estrellas.ultimoIndice() - 1; ++k) {
        Estrella &e = estrellas[k];
        const float x = static_cast<float>(e.posicionX);
        const float y = static_cast<float>(e.posicionY);
        if (x1 < x && x < x2 && y2 < y && y < y1) {
            e.Mostrar();
            alguna = true;
        }
    }
    if (alguna)
        DibujarEjes(espacio);
}

} // namespace Herramienta
