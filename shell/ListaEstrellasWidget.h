#pragma once

#include <QListWidget>

// The star list. A click on a row, even the row already selected, and a move
// of the selection with the keyboard are both a "click" on the list.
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
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
