// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Inspeccion.h"

#include <QLabel>
#include <array>

// The data panel on the window: the six labels lbldatos(0) to lbldatos(5).
class PanelEtiquetas : public PanelDatos
{
public:
    explicit PanelEtiquetas(const std::array<QLabel *, 6> &etiquetas) : m_etiquetas(etiquetas) {}
    void fijarCaption(int indice, const std::string &texto) override;
    void fijarColorFondo(int indice, Color color) override;

private:
    const std::array<QLabel *, 6> &m_etiquetas;
};

// Paints a widget's own background and text in these colours.
void colorear(QWidget *w, const QColor &fondo, const QColor &texto);
