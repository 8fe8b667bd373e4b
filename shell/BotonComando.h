// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A command button: a click, Space or Enter presses it.
class BotonComando : public QPushButton
{
    Q_OBJECT

public:
    explicit BotonComando(const QString &texto, QWidget *parent = nullptr);

protected:
    // The stock button takes Enter only inside dialogs.
    void keyPressEvent(QKeyEvent *event) override;
};
