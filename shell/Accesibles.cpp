// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accesibles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPainter>

namespace {

class AccesibleAnunciador : public QAccessibleWidget
{
public:
    explicit AccesibleAnunciador(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Anunciador *>(widget())->texto();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *fabrica(const QString &clase, QObject *objeto)
{
    if (!objeto || !objeto->isWidgetType())
        return nullptr;
    QWidget *w = static_cast<QWidget *>(objeto);
    if (clase == QLatin1String("Anunciador"))
        return new AccesibleAnunciador(w);
    if (clase == QLatin1String("GrupoDatos"))
        return new QAccessibleWidget(w, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void instalarAccesibles()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
}

Anunciador::Anunciador(QWidget *parent) : QWidget(parent)
{
    instalarAccesibles();
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Anunciador::anunciar(const QString &texto)
{
    // The new name is in place before the object shows, so that a reader
    // asking on "showing" reads the new sentence, even the same one again.
    // With no reader listening there is nobody to show it to, and showing a
    // widget costs a round trip to the X server (where the pointer is).
    const bool escuchan = QAccessible::isActive();
    if (escuchan)
        hide();
    m_texto = texto;
    if (escuchan) {
        QAccessibleEvent nombre(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nombre);
        show();
    }
    emit anunciado(texto);
}

GrupoDatos::GrupoDatos(QWidget *parent) : QWidget(parent)
{
    instalarAccesibles();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void GrupoDatos::paintEvent(QPaintEvent *)
{
    // Nothing of its own on the screen but the mark of a keyboard focus.
    if (!m_marcaFoco)
        return;
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void GrupoDatos::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason r = event->reason();
    m_marcaFoco = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    update();
}

void GrupoDatos::focusOutEvent(QFocusEvent *)
{
    m_marcaFoco = false;
    update();
}
