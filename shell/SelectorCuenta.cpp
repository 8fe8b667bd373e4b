// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectorCuenta.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>

// Click is emitted on activated only while m_editando is false. The key and focus handlers below
// set it while typing ends or the field loses focus.
SelectorCuenta::SelectorCuenta(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // With no completer, typed text is never filled in from the list's entries.
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus); // the wheel gives it no focus
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_editando)
            emit Click();
    });
}

void SelectorCuenta::keyPressEvent(QKeyEvent *event)
{
    const bool fin = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While Enter or Return is handled, m_editando is true, so an activated signal the base class
    // raises for the typed text emits no Click. The rollback restores the earlier value when the
    // handler returns.
    QScopedValueRollback<bool> guarda(m_editando, m_editando || fin);
    QComboBox::keyPressEvent(event);
}

void SelectorCuenta::focusOutEvent(QFocusEvent *event)
{
    // The same holds while focus leaves the field.
    QScopedValueRollback<bool> guarda(m_editando, true);
    QComboBox::focusOutEvent(event);
}

void SelectorCuenta::wheelEvent(QWheelEvent *event)
{
    // The ignored event passes on to the parent widget.
    event->ignore();
}
