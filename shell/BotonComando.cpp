// SPDX-License-Identifier: GPL-3.0-or-later
#include "BotonComando.h"

#include <QKeyEvent>

BotonComando::BotonComando(const QString &texto, QWidget *parent) : QPushButton(texto, parent) {}

void BotonComando::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
