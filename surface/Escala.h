// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// The world-to-pixel mapping of the drawing surface. The world box
// (left, top)-(right, bottom) covers the whole drawing area of
// pixelWidth x pixelHeight pixels; each axis is scaled on its own, and a box
// with right < left or bottom > top simply mirrors that axis.
//
// Rounding rule: a world point falls in the pixel whose column is
// floor((x - left) * (pixelWidth / (right - left))), and likewise for rows,
// in double precision from the single-precision inputs. The pointer reports
// the world point of a pixel's centre, which maps back to the same pixel.
class Escala
{
public:
    Escala() = default;
    Escala(float left, float top, float right, float bottom, int pixelWidth, int pixelHeight)
        : m_left(left), m_top(top), m_right(right), m_bottom(bottom),
          m_w(pixelWidth), m_h(pixelHeight),
          m_kx(pixelWidth / (double(right) - double(left))),
          m_ky(pixelHeight / (double(bottom) - double(top))) {}

    float left() const { return m_left; }
    float top() const { return m_top; }
    float right() const { return m_right; }
    float bottom() const { return m_bottom; }
    int pixelWidth() const { return m_w; }
    int pixelHeight() const { return m_h; }

    // Column of x; may lie outside 0..pixelWidth-1.
    long long columna(float x) const { return pixel(x, m_left, m_kx, m_w); }
    long long fila(float y) const { return pixel(y, m_top, m_ky, m_h); }

    bool dentro(long long col, long long row) const
    {
        return col >= 0 && col < m_w && row >= 0 && row < m_h;
    }

    // World coordinates of a pixel's centre, as the pointer reports them.
    float mundoX(double px) const { return mundo(px, m_left, m_kx); }
    float mundoY(double py) const { return mundo(py, m_top, m_ky); }

    // Position in pixels (fractional) of a world point, for drawing overlays.
    double pixelXf(float x) const { return (double(x) - m_left) * m_kx; }
    double pixelYf(float y) const { return (double(y) - m_top) * m_ky; }

private:
    static long long pixel(float v, float a, double k, int n)
    {
        const double f = suelo((double(v) - double(a)) * k);
        // Far-away points only need to land outside the area.
        if (!(f > -1e9))
            return -1;
        if (f > 1e9)
            return n;
        return static_cast<long long>(f);
    }
    // std::floor, inline: plotting asks for it twice a point. Doubles of 2^52
    // and beyond (and infinities, NaN) are their own floor.
    static double suelo(double x)
    {
        if (!(std::fabs(x) < 0x1p52))
            return x;
        const double t = double(static_cast<long long>(x));
        return t > x ? t - 1 : t;
    }
    static float mundo(double p, float a, double k)
    {
        return static_cast<float>(double(a) + (p + 0.5) / k);
    }

    float m_left = 0, m_top = 0, m_right = 1, m_bottom = 1;
    int m_w = 1, m_h = 1;
    double m_kx = 1, m_ky = 1;
};
