// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

// The small clickable picture that takes the snapshot: a 16 x 16, 16-colour
// camera drawn from the program's own palette, in a box of the menu colour.
// A real button: a left click, Space or Enter presses it; reached by Tab,
// it shows a dotted focus mark.
class IconoCamara : public QAbstractButton
{
    Q_OBJECT

public:
    explicit IconoCamara(QWidget *parent = nullptr);
    static QImage imagen();
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
