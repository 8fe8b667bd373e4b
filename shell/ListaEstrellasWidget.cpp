#include "ListaEstrellasWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

ListaEstrellasWidget::ListaEstrellasWidget(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int ListaEstrellasWidget::ListIndex() const
{
    const QList<QListWidgetItem *> sel = selectedItems();
    return sel.isEmpty() ? -1 : row(sel.first());
}

void ListaEstrellasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool sobreFila = itemAt(event->position().toPoint()) != nullptr;
    QListWidget::mouseReleaseEvent(event);
    if (sobreFila && event->button() == Qt::LeftButton)
        emit Click();
}

void ListaEstrellasWidget::keyPressEvent(QKeyEvent *event)
{
    const int antes = ListIndex();
    QListWidget::keyPressEvent(event);
    const int despues = ListIndex();
    if (despues != -1 && despues != antes)
        emit Click();
}
