// SPDX-License-Identifier: GPL-3.0-or-later
#include "BotonComando.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

BotonComando::BotonComando(const QString &texto, QWidget *parent) : QPushButton(texto, parent) {}

void BotonComando::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
    esperarLuego();
}

void BotonComando::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint()))
        emit alPulsar();
    QPushButton::mousePressEvent(event);
    esperarLuego();
}

void BotonComando::esperarLuego()
{
    // A little later: a person holds a button down for tens of milliseconds,
    // a script's click lets it go within one, and finds nothing waited for
    // before its release.
    constexpr int kLuegoMs = 5;
    if (isDown())
        QTimer::singleShot(kLuegoMs, Qt::PreciseTimer, this, [this] { esperarAlServidor(); });
}

void BotonComando::esperarAlServidor()
{
    // Over X11, the window's pixels reach the server through memory they
    // share; before the button's area is painted again (at the release) the
    // toolkit waits for the server to have read the press's pixels, a round
    // trip. An empty paint of that area, now, waits for it while the button
    // is held; no pixel changes.
    if (!isDown() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (QBackingStore *almacen = window()->backingStore()) {
        almacen->beginPaint(QRect(mapTo(window(), QPoint()), size()));
        almacen->endPaint();
    }
}
