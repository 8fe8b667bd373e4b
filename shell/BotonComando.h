// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A command button: a click, Space or Enter presses it.
class BotonComando : public QPushButton
{
    Q_OBJECT

public:
    explicit BotonComando(const QString &texto, QWidget *parent = nullptr);

signals:
    // The button is being pressed with the mouse: told before the stock
    // button shows itself down (and then says pressed), so that work to be
    // done ahead starts as early as it can.
    void alPulsar();

protected:
    // The stock button takes Enter only inside dialogs.
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Shown down: what the release's repaint would wait for is waited for
    // ahead, while the button is held.
    void esperarLuego();
    void esperarAlServidor();
};
