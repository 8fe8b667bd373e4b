// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// The count selector: a combo box whose text can also be typed. Only choosing
// an entry of its list, with the mouse or the arrow keys, is a "click".
// Typing, Enter and leaving the field never are, even when the typed text
// matches an entry (the stock combo box would report that as a choice).
class SelectorCuenta : public QComboBox
{
    Q_OBJECT

public:
    explicit SelectorCuenta(QWidget *parent = nullptr);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // The wheel over the closed selector would choose the next entry and
    // throw the field away: it does nothing here (the open list scrolls).
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_editando = false;
};
