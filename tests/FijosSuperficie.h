// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Superficie.h"

#include <QPoint>

// The reset view of the laid-out surface, cleared to black.
inline void vistaInicial(Superficie &s)
{
    s.fijarBackColor(colorDe(0, 0, 0));
    s.Scale(-s.Width() / 2, s.Height() / 2, s.Width() / 2, -s.Height() / 2);
}

inline Color pixel(const Superficie &s, int col, int row)
{
    return s.Image().pixel(col, row) & 0xffffff;
}

// The pixel a world point falls in.
inline QPoint enPixel(const Superficie &s, float x, float y)
{
    return QPoint(int(s.escala().columna(x)), int(s.escala().fila(y)));
}

inline bool dentro(const Imagen &img, QPoint p)
{
    return img.contiene(p.x(), p.y());
}

// Every pixel of the image in colour c.
inline bool todoDelColor(const Imagen &img, Color c)
{
    for (Color p : img.pixeles)
        if ((p & 0xffffff) != (c & 0xffffff))
            return false;
    return true;
}
