// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Superficie.h"

// The reset view of the laid-out surface, cleared to black.
inline void vistaInicial(Superficie &s)
{
    s.setBackColor(qRgb(0, 0, 0));
    s.Scale(-s.Width() / 2, s.Height() / 2, s.Width() / 2, -s.Height() / 2);
}

inline QRgb pixel(const Superficie &s, int col, int row)
{
    return s.Image().pixel(col, row) & 0xffffff;
}

// The pixel a world point falls in.
inline QPoint enPixel(const Superficie &s, float x, float y)
{
    return QPoint(int(s.escala().columna(x)), int(s.escala().fila(y)));
}

// Every pixel of the image in colour c.
inline bool todoDelColor(const QImage &img, QRgb c)
{
    for (int r = 0; r < img.height(); ++r)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, r) & 0xffffff) != (c & 0xffffff))
                return false;
    return true;
}
