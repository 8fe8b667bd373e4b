// SPDX-License-Identifier: GPL-3.0-or-later
#include "CajaTexto.h"

#include <QPainter>

void CajaTexto::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // Painted after the stock box, so the mark lies on top; the rectangle is shrunk by one pixel
    // to keep its right and bottom lines inside.
    if (hasFocus()) {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
