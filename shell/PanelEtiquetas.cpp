// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelEtiquetas.h"

#include "Conversiones.h"
#include "Paleta.h"

#include <QCoreApplication>

// Sets the window and text roles in the widget's own palette and turns on background filling.
// Without that a child widget does not paint the window colour behind itself.
void colorear(QWidget *w, const QColor &fondo, const QColor &texto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void PanelEtiquetas::fijarCaption(int indice, const std::string &texto)
{
    // at() throws std::out_of_range for an index outside 0 to 5.
    m_etiquetas.at(std::size_t(indice))->setText(aQt(texto));
}

void PanelEtiquetas::fijarColorFondo(int indice, Color color)
{
    QLabel *l = m_etiquetas.at(std::size_t(indice));
    // The label keeps its current text colour; only the background changes.
    colorear(l, QColor::fromRgb(color), l->palette().color(QPalette::WindowText));
    // The colour in words too, for a screen reader.
    l->setAccessibleDescription(QCoreApplication::translate("fmrInicial", "Color de la estrella: %1").arg(aQt(nombreColor(color))));
}
