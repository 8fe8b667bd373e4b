// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconoCamara.h"

#include "ColoresSistema.h"
#include "Conversiones.h"
#include "DibujoCamara.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

QImage IconoCamara::imagen()
{
    // Drawn by the engine on the menu colour, the box's own.
    const QColor &m = ColoresSistema::menu;
    // Copied out, since the view over the engine's image lasts only while that temporary image
    // lives.
    return imagenQt(dibujoCamara(colorDe(m.red(), m.green(), m.blue()))).copy();
}

IconoCamara::IconoCamara(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus); // a click leaves the focus where it was
    setAccessibleName(QCoreApplication::translate("fmrInicial", "Tomar Fotografía"));
}

void IconoCamara::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // Built once, on the first paint of any instance, and shared by all of them after.
    static const QPixmap camara = QPixmap::fromImage(imagen());
    // Centred by integer halving of the spare width and height, so an odd spare leaves the extra
    // pixel to the right and below.
    p.drawPixmap((width() - camara.width()) / 2, (height() - camara.height()) / 2, camara);
    if (hasFocus()) {
        QPen punteado(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(punteado);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void IconoCamara::keyPressEvent(QKeyEvent *event)
{
    // Enter clicks at once and is not passed on; its auto-repeats fall through to the stock
    // handling, so holding Enter clicks only once here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
