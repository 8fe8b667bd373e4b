// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The axis numbers as the toolkit draws them: the window's face at the
// surface's size, aliased, with vertical hinting only (fixed, not left to the
// desktop's font settings). The table of masks the engine draws from is made
// from this, and tested against it.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>

inline constexpr const char *kCaraQt = "Liberation Sans";

// Writes texto with its box's top-left corner at pixel (col, row) of img, in
// colour tinta, transparent behind the glyphs.
inline void escribirConQt(QImage &img, int col, int row, const QString &texto, double puntos, QRgb tinta)
{
    QFont font(QString::fromLatin1(kCaraQt));
    font.setPixelSize(std::max(1, int(std::lround(puntos * 96.0 / 72.0))));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(QColor::fromRgb(tinta));
    p.drawText(QRect(col, row, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, texto);
}
