// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

// The star list. The highlighted row is always the star shown: every change
// of the selection to a row, by mouse or keys, is a "click" on the list, and
// so is a left click on the row already selected. Other mouse buttons do not
// touch the selection. A click on empty space may clear the highlight.
class ListaEstrellasWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ListaEstrellasWidget(QWidget *parent = nullptr);
    // The selected row, -1 when none.
    int ListIndex() const;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_cambioEnPulsacion = false;
};
