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

void PantallaProgreso::fijarTexto(const std::string &texto)
{
    // Most reports bring the text already held.
    if (m_texto != texto)
        m_texto = texto;
}

void PantallaProgreso::informarSeguidos(float minimo, float maximo, std::int32_t desde, std::int32_t hasta,
                                        const std::function<const std::string &(std::int32_t)> &texto)
{
    if (hasta <= desde)
        return;
    // Only the run's last state can be seen: the widgets are painted no
    // more often than a frame. The clock is looked at if the run's calls,
    // one by one, would have looked at it.
    m_min = minimo;
    m_max = maximo;
    m_valor = float(hasta - 1);
    fijarTexto(texto(hasta - 1));
    const std::uint64_t llamadas = 2 * std::uint64_t(std::int64_t(hasta) - std::int64_t(desde));
    const bool mirar = (m_llamadas & 63) + llamadas >= 64;
    m_llamadas += unsigned(llamadas);
    if (mirar && m_reloj.elapsed() >= kPausaPantallaMs)
        volcar();
}

void PantallaProgreso::quizaVolcar()
{
    // Reading the clock costs more than the rest of a report: look at it
    // every few reports only.
    if ((++m_llamadas & 63) == 0 && m_reloj.elapsed() >= kPausaPantallaMs)
        volcar();
}

void PantallaProgreso::empezar()
{
    m_reloj.restart();
}

void PantallaProgreso::volcar()
{
    m_reloj.restart();
    ponerAlDia(true);
}

void PantallaProgreso::terminar()
{
    ponerAlDia(false);
}

void PantallaProgreso::ponerAlDia(bool pintarYa)
{
    auto entero = [](float v) { return int(std::clamp(v, -2.0e9f, 2.0e9f)); };
    // Only what changed is set, and only a widget that changed is painted.
    const bool rango = m_barra->minimum() != entero(m_min) || m_barra->maximum() != entero(m_max);
    const bool valor = m_barra->value() != entero(m_valor);
    if (rango || valor) {
        // The stock bar paints itself at once on a new value it can show;
        // at a run's end it is held back and painted with the rest.
        if (!pintarYa)
            m_barra->setUpdatesEnabled(false);
        if (rango) {
            m_barra->setRange(entero(m_min), entero(m_max));
            if (pintarYa && m_barra->isVisible())
                m_barra->repaint();
        }
        if (valor)
            m_barra->setValue(entero(m_valor));
        if (!pintarYa)
            m_barra->setUpdatesEnabled(true); // which asks for the bar's update
    }
    const QString texto = QString::fromStdString(m_texto);
    if (m_textoWidget->text() != texto) {
        m_textoWidget->setText(texto);
        if (m_textoWidget->isVisible()) {
            if (pintarYa)
                m_textoWidget->repaint();
            else
                m_textoWidget->update();
        }
    }
}
