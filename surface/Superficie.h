// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "Escala.h"
#include "Imagen.h"
#include "Rejilla.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

// One of the line objects that lie above the drawing (the star marker). Its
// ends are world coordinates; it is painted over the image on screen and is
// never part of the image itself.
struct LineaMarcador
{
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool visible = false;
};

// The drawing surface "Espacio": a fixed-size persistent image of the drawing
// area with a world coordinate system. Everything the program draws goes
// through it; the window only shows the image and the marker lines.
class Superficie
{
public:
    // Outer size in twips as laid out; 15 twips make one pixel.
    static constexpr int kAnchoTwips = int(kAnchoTwipsCampo);
    static constexpr int kAltoTwips = int(kAltoTwipsCampo);
    static constexpr int kTwipsPorPixel = 15;
    static constexpr int kAnchoPixels = kAnchoTwips / kTwipsPorPixel; // 417
    static constexpr int kAltoPixels = kAltoTwips / kTwipsPorPixel;   // 337

    Superficie();

    float Width() const { return kAnchoTwips; }
    float Height() const { return kAltoTwips; }

    // From now on the top-left corner of the drawing area is (x1, y1) and the
    // bottom-right corner (x2, y2). A box without width or height cannot be
    // a coordinate system and is refused.
    void Scale(float x1, float y1, float x2, float y2);
    const Escala &escala() const { return m_escala; }

    void Cls();
    Color BackColor() const { return m_backColor; }
    // Sets the back colour and clears the image as Cls does.
    void fijarBackColor(Color c);
    Color ForeColor() const { return m_foreColor; }
    // The current point, which the last point put or text written left.
    float actualX() const { return m_actualX; }
    float actualY() const { return m_actualY; }

    // Colours the one pixel under (x, y); a point outside changes nothing.
    // The current point becomes (x, y).
    void PSet(float x, float y, Color c);
    // PSet on every point of a grid, column by column (each x of xs with
    // every y of ys), point i in colores[i] (only where poner[i], if given):
    // the same pixels and current point, with each column's and row's pixel
    // found once.
    void PSetRejilla(std::span<const float> xs, std::span<const float> ys, const Color *colores,
                     const bool *poner = nullptr);

    // Where a grid's points fall on the current scale: each column's and
    // row's pixel (-1 outside the area), found once for any number of plots
    // of that grid while the scale stays.
    struct PixelesRejilla
    {
        std::vector<int> columnas, filas;
        bool distintos = false; // no two points share a pixel
    };
    PixelesRejilla pixelesRejilla(std::span<const float> xs, std::span<const float> ys) const;
    // PSetRejilla on the columns desde .. hasta - 1 of that grid alone, point
    // i (counted over the whole grid) in color(i), only where poner(i): the
    // same pixels and current point as a PSet for each, written straight
    // into the image.
    template <class ColorDe, class PonerDe>
    void PSetRejilla(const PixelesRejilla &px, std::span<const float> xs, std::span<const float> ys,
                     std::size_t desde, std::size_t hasta, const ColorDe &color, const PonerDe &poner);
    // Exchanges the drawing with otra, on the same scale: the image, the back
    // colour and the current point (a drawing made ahead of time, elsewhere,
    // taken in no time; otra keeps this one's to draw into next).
    void cambiarDibujo(Superficie &otra);
    // Writes the number text of v (a blank before a non-negative number) with
    // its top-left corner at the current point, in ForeColor and the font,
    // from the table of masks the toolkit's drawing was made into. A text or
    // font the table lacks cannot be drawn: that is the run-time error
    // LlamadaNoValida, never a blank.
    void Print(double v);

    const std::string &fontName() const { return m_fontName; }
    void fijarFontName(const std::string &name) { m_fontName = name; }
    double fontSize() const { return m_fontSize; }
    void fijarFontSize(double points) { m_fontSize = points; }

    // Shows the image on screen at once (the window installs the hook).
    void Refresh();
    void fijarAlRefrescar(std::function<void()> f) { m_alRefrescar = std::move(f); }

    // The persistent image: 32-bit RGB pixels, row by row, as in memory.
    const Imagen &Image() const { return m_image; }

    std::array<LineaMarcador, 4> &lineas() { return m_lineas; }
    const std::array<LineaMarcador, 4> &lineas() const { return m_lineas; }

    // Writes the image as a BMP file, replacing the file of that name (see
    // escribirArchivoSeguro for how; the name is bytes). On failure *error
    // says why, in Spanish.
    bool guardarBmp(const std::string &ruta, std::string *error = nullptr) const;
    // The image as the bytes of a BMP file.
    std::string bmp() const;

private:
    Imagen m_image;
    Escala m_escala;
    Color m_backColor;
    Color m_foreColor;
    std::string m_fontName;
    double m_fontSize = 8.25;
    float m_actualX = 0, m_actualY = 0;
    std::array<LineaMarcador, 4> m_lineas;
    std::function<void()> m_alRefrescar;
};

template <class ColorDe, class PonerDe>
void Superficie::PSetRejilla(const PixelesRejilla &px, std::span<const float> xs, std::span<const float> ys,
                             std::size_t desde, std::size_t hasta, const ColorDe &color, const PonerDe &poner)
{
    const std::size_t nf = ys.size();
    if (desde >= hasta || nf == 0)
        return;
    std::size_t ultimo = hasta * nf; // none put
    if (px.distintos) {
        // No two points share a pixel, so the order of writing does not
        // show: the image is written line by line, as it lies in memory.
        for (std::size_t r = 0; r < nf; ++r) {
            if (px.filas[r] < 0)
                continue;
            Color *linea = m_image.linea(px.filas[r]);
            for (std::size_t c = desde, i = desde * nf + r; c < hasta; ++c, i += nf)
                if (px.columnas[c] >= 0 && poner(i))
                    linea[px.columnas[c]] = color(i);
        }
        for (std::size_t i = hasta * nf; i-- > desde * nf;)
            if (poner(i)) {
                ultimo = i;
                break;
            }
    } else {
        for (std::size_t c = desde, i = desde * nf; c < hasta; ++c)
            for (std::size_t r = 0; r < nf; ++r, ++i) {
                if (!poner(i))
                    continue;
                ultimo = i;
                if (px.columnas[c] >= 0 && px.filas[r] >= 0)
                    m_image.linea(px.filas[r])[px.columnas[c]] = color(i);
            }
    }
    if (ultimo < hasta * nf) {
        m_actualX = xs[ultimo / nf];
        m_actualY = ys[ultimo % nf];
    }
}
