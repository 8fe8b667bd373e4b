// SPDX-License-Identifier: GPL-3.0-or-later
#include "BotonComando.h"

#include <QKeyEvent>
#include <QMouseEvent>

BotonComando::BotonComando(const QString &texto, QWidget *parent) : QPushButton(texto, parent) {}

void BotonComando::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void BotonComando::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint()))
        emit alPulsar();
    QPushButton::mousePressEvent(event);
}
