// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// "MS Sans Serif" 8.25 pt stands in as Liberation Sans of 10 pixels: a wider
// face, so one pixel smaller keeps every caption inside its box.
inline QFont fuenteSansSerif(bool negrita = false, bool cursiva = false, bool subrayada = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(10);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setUnderline(subrayada);
    return f;
}
