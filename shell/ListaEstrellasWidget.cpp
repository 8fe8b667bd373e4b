// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListaEstrellasWidget.h"

#include <QMouseEvent>

ListaEstrellasWidget::ListaEstrellasWidget(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_cambioEnPulsacion = true;
        if (ListIndex() != -1)
            emit Click();
    });
}

int ListaEstrellasWidget::ListIndex() const
{
    const QList<QListWidgetItem *> sel = selectedItems();
    return sel.isEmpty() ? -1 : row(sel.first());
}

namespace {
// Only the left button selects; the stock view would let any button do it.
// Takes the event of another button, so that the view never sees it.
bool deOtroBoton(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        return false;
    event->accept();
    return true;
}
} // namespace

void ListaEstrellasWidget::mousePressEvent(QMouseEvent *event)
{
    if (deOtroBoton(event))
        return;
    m_cambioEnPulsacion = false;
    QListWidget::mousePressEvent(event);
}

void ListaEstrellasWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (deOtroBoton(event))
        return;
    m_cambioEnPulsacion = false;
    QListWidget::mouseDoubleClickEvent(event);
}

void ListaEstrellasWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A drag with another button held must not move the selection.
    if (!(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void ListaEstrellasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (deOtroBoton(event))
        return;
    QListWidgetItem *item = itemAt(event->position().toPoint());
    QListWidget::mouseReleaseEvent(event);
    // A click on the row already shown shows it again, as any click does.
    if (!m_cambioEnPulsacion && item && item->isSelected())
        emit Click();
    m_cambioEnPulsacion = true;
}
