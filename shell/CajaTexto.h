// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A text box without a border (the percentage display): when it has the
// focus it shows a dotted mark, since without a border nothing else would.
class CajaTexto : public QLineEdit
{
    Q_OBJECT

public:
    explicit CajaTexto(QWidget *parent = nullptr) : QLineEdit(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};
