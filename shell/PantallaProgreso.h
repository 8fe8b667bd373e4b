// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progreso.h"

#include <QElapsedTimer>
#include <QString>

class QLineEdit;
class QProgressBar;

// The progress display as the computations set it. Every value and text is
// kept exactly; while a run lasts the widgets are painted at most once a
// screen frame, counted from the run's start, and only where they changed;
// at its end they join the window's next screen update. Nobody can tell that
// apart from painting every call.
class PantallaProgreso : public IndicadorProgreso
{
public:
    PantallaProgreso(QProgressBar *barra, QLineEdit *texto);

    void fijarMin(float v) override;
    void fijarMax(float v) override;
    void fijarValor(float v) override;
    void refrescarTexto() override;
    void fijarTexto(const std::string &texto) override;
    void informarSeguidos(float minimo, float maximo, std::int32_t desde, std::int32_t hasta,
                          const std::function<const std::string &(std::int32_t)> &texto) override;

    // A run begins: its first frame starts now (a run shorter than a frame
    // paints nothing before its end).
    void empezar();
    // Brings the widgets up to date and paints them now.
    void volcar();
    // The run is over: the widgets are brought up to date and painted with
    // the window's next screen update, only where they changed.
    void terminar();

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    float Value() const { return m_valor; }
    QString Text() const { return QString::fromStdString(m_texto); }

private:
    void quizaVolcar();
    // Sets what changed, painting it now or with the next screen update.
    void ponerAlDia(bool pintarYa);

    QProgressBar *m_barra;
    QLineEdit *m_textoWidget;
    float m_min = 0, m_max = 100, m_valor = 0;
    std::string m_texto;
    QElapsedTimer m_reloj;
    unsigned m_llamadas = 0;
};
