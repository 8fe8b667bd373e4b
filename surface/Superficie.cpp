// SPDX-License-Identifier: GPL-3.0-or-later
#include "Superficie.h"

#include "Bmp.h"
#include "ErrorEjecucion.h"
#include "GlifosEjes.h"
#include "GuardadoSeguro.h"
#include "TextoNumero.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Starts black with white text, and a scale from corners (0, 0) and (kAnchoTwips, kAltoTwips) over
// the pixel area.
Superficie::Superficie()
    : m_image(kAnchoPixels, kAltoPixels, colorDe(0, 0, 0)),
      m_escala(0, 0, kAnchoTwips, kAltoTwips, kAnchoPixels, kAltoPixels),
      m_backColor(colorDe(0, 0, 0)),
      m_foreColor(colorDe(255, 255, 255))
{
}

void Superficie::Scale(float x1, float y1, float x2, float y2)
{
    // Equal corners would give an empty range, and the isfinite tests refuse NaN and infinities.
    // Either case is a call error and leaves the old scale in place.
    if (!(x1 != x2) || !(y1 != y2) || !std::isfinite(x1) || !std::isfinite(y1)
        || !std::isfinite(x2) || !std::isfinite(y2))
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    m_escala = Escala(x1, y1, x2, y2, kAnchoPixels, kAltoPixels);
}

void Superficie::Cls()
{
    m_image.llenar(m_backColor);
    m_actualX = 0;
    m_actualY = 0;
}

void Superficie::fijarBackColor(Color c)
{
    m_backColor = c;
    // Setting the background clears the picture at once and returns the current point to (0, 0).
    Cls();
}

// Swaps the picture, its background and the current point; the scale, font and text colour stay
// with each surface.
void Superficie::cambiarDibujo(Superficie &otra)
{
    std::swap(m_image, otra.m_image);
    std::swap(m_backColor, otra.m_backColor);
    std::swap(m_actualX, otra.m_actualX);
    std::swap(m_actualY, otra.m_actualY);
}

void Superficie::PSet(float x, float y, Color c)
{
    // The current point moves even when the point falls outside and nothing is drawn.
    m_actualX = x;
    m_actualY = y;
    const long long col = m_escala.columna(x);
    const long long row = m_escala.fila(y);
    // Columns and rows stay long long until dentro has confirmed them, so far-off coordinates
    // never overflow the int index.
    if (m_escala.dentro(col, row))
        m_image.linea(int(row))[col] = c;
}

Superficie::PixelesRejilla Superficie::pixelesRejilla(std::span<const float> xs, std::span<const float> ys) const
{
    std::vector<long long> filas(ys.size()), columnas(xs.size());
    for (std::size_t r = 0; r < ys.size(); ++r)
        filas[r] = m_escala.fila(ys[r]);
    for (std::size_t c = 0; c < xs.size(); ++c)
        columnas[c] = m_escala.columna(xs[c]);
    // Pixels in strictly increasing or decreasing order along both axes:
    // no two points share one.
    auto distintos = [](const std::vector<long long> &v) {
        // A pair found by greater_equal breaks strict increase, and one found by less_equal breaks
        // strict decrease. Rows 3, 5, 5 fail both, so distintos is false.
        return std::adjacent_find(v.begin(), v.end(), std::greater_equal<long long>()) == v.end() ||
               std::adjacent_find(v.begin(), v.end(), std::less_equal<long long>()) == v.end();
    };
    PixelesRejilla px;
    px.distintos = distintos(filas) && distintos(columnas);
    // A point is in the area when its column and its row are.
    px.filas.resize(ys.size());
    px.columnas.resize(xs.size());
    for (std::size_t r = 0; r < ys.size(); ++r)
        px.filas[r] = m_escala.dentro(0, filas[r]) ? int(filas[r]) : -1;
    for (std::size_t c = 0; c < xs.size(); ++c)
        px.columnas[c] = m_escala.dentro(columnas[c], 0) ? int(columnas[c]) : -1;
    return px;
}

void Superficie::PSetRejilla(std::span<const float> xs, std::span<const float> ys, const Color *colores,
                             const bool *poner)
{
    const PixelesRejilla px = pixelesRejilla(xs, ys);
    auto color = [colores](std::size_t i) { return colores[i]; };
    // Without a poner mask every point of the grid is drawn.
    if (poner)
        PSetRejilla(px, xs, ys, 0, xs.size(), color, [poner](std::size_t i) { return poner[i]; });
    else
        PSetRejilla(px, xs, ys, 0, xs.size(), color, [](std::size_t) { return true; });
}

void Superficie::Print(double v)
{
    // Only texts the glyph table holds for the current face and size can be printed; any other
    // text is a call error.
    const Glifo *g = buscarGlifo(textoPrint(v), m_fontName, m_fontSize);
    if (!g)
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    const long long col = m_escala.columna(m_actualX);
    const long long row = m_escala.fila(m_actualY);
    // Text starting far outside cannot reach the area.
    if (col < -1000 || col > kAnchoPixels || row < -1000 || row > kAltoPixels)
        return;
    // The mask's pixels take the text colour; the rest shows through.
    for (int i = 0; i < g->alto; ++i) {
        const long long y = row + g->y + i;
        if (y < 0 || y >= kAltoPixels)
            continue;
        Color *linea = m_image.linea(int(y));
        // Each mask row ends at its NUL, and each pixel is clipped to the area on its own.
        for (int j = 0; g->filas[i][j] != '\0'; ++j) {
            const long long x = col + g->x + j;
            if (g->filas[i][j] == '#' && x >= 0 && x < kAnchoPixels)
                linea[x] = m_foreColor;
        }
    }
}

void Superficie::Refresh()
{
    // Does nothing when no callback has been set.
    if (m_alRefrescar)
        m_alRefrescar();
}

std::string Superficie::bmp() const
{
    return codificarBmp(m_image);
}

bool Superficie::guardarBmp(const std::string &ruta, std::string *error) const
{
    // The whole file is made in memory first: nothing on disk changes unless
    // it could be made.
    const int codigo = escribirArchivoSeguro(ruta, bmp());
    // The reason is filled in only on failure, and only when the caller asked for it.
    if (codigo != 0 && error)
        *error = motivoError(codigo);
    return codigo == 0;
}
