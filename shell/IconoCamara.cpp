// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconoCamara.h"

#include "Paleta.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
// One character a pixel, each a palette index in hexadecimal; '.' is the
// box's own back colour.
const char *const kCamara[16] = {
    "................",
    "................",
    "....0000........",
    "...077770.......",
    ".00000000000000.",
    ".08888888888880.",
    ".08800000088ee0.",
    ".0880977790880..",
    ".0880977790880..",
    ".0880999990880..",
    ".08800000088880.",
    ".08888888888880.",
    ".00000000000000.",
    "................",
    "................",
    "................",
};
}

QImage IconoCamara::imagen()
{
    QImage img(16, 16, QImage::Format_Indexed8);
    QList<QRgb> tabla;
    for (int i = 0; i < 16; ++i)
        tabla.append(ColorPaleta(i));
    tabla.append(qRgba(0, 0, 0, 0));
    img.setColorTable(tabla);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char c = kCamara[y][x] ? kCamara[y][x] : '.';
            int indice = 16;
            if (c >= '0' && c <= '9')
                indice = c - '0';
            else if (c >= 'a' && c <= 'f')
                indice = c - 'a' + 10;
            img.setPixel(x, y, uint(indice));
        }
    }
    return img;
}

IconoCamara::IconoCamara(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus); // a click leaves the focus where it was
    setAccessibleName(QStringLiteral("Tomar Fotografía"));
}

void IconoCamara::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    static const QPixmap camara = QPixmap::fromImage(imagen());
    p.drawPixmap((width() - camara.width()) / 2, (height() - camara.height()) / 2, camara);
    if (hasFocus()) {
        QPen punteado(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(punteado);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void IconoCamara::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
