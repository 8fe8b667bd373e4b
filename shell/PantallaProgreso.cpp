// SPDX-License-Identifier: GPL-3.0-or-later
#include "PantallaProgreso.h"

#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>

namespace {
constexpr int kPausaPantallaMs = 16; // about one screen frame
}

PantallaProgreso::PantallaProgreso(QProgressBar *barra, QLineEdit *texto)
    : m_barra(barra), m_textoWidget(texto)
{
    m_reloj.start();
}

void PantallaProgreso::fijarMin(float v) { m_min = v; }
void PantallaProgreso::fijarMax(float v) { m_max = v; }

void PantallaProgreso::fijarValor(float v)
{
    m_valor = v;
    quizaVolcar();
}

void PantallaProgreso::refrescarTexto()
{
    // The repaint shows the text as it stands; pacing it changes nothing a
    // person can see.
    quizaVolcar();
}

void PantallaProgreso::fijarTexto(const QString &texto)
{
    // Most reports bring the very text already held.
    if (!m_texto.isSharedWith(texto))
        m_texto = texto;
}

void PantallaProgreso::quizaVolcar()
{
    // Reading the clock costs more than the rest of a report: look at it
    // every few reports only.
    if ((++m_llamadas & 63) == 0 && m_reloj.elapsed() >= kPausaPantallaMs)
        volcar();
}

void PantallaProgreso::volcar()
{
    m_reloj.restart();
    auto entero = [](float v) { return int(std::clamp(v, -2.0e9f, 2.0e9f)); };
    // Only what changed is set: each setting of the stock bar repaints it.
    if (m_barra->minimum() != entero(m_min) || m_barra->maximum() != entero(m_max))
        m_barra->setRange(entero(m_min), entero(m_max));
    if (m_barra->value() != entero(m_valor))
        m_barra->setValue(entero(m_valor));
    if (m_textoWidget->text() != m_texto)
        m_textoWidget->setText(m_texto);
    if (m_barra->isVisible())
        m_barra->repaint();
    if (m_textoWidget->isVisible())
        m_textoWidget->repaint();
}
