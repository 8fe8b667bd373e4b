// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progreso.h"

#include <QStringList>
#include <string>

// Records what the computations do to the progress display.
class IndicadorRegistro : public IndicadorProgreso
{
public:
    // -1 marks one never set.
    float min = -1, max = -1, valor = -1;
    QString texto;
    int valores = 0;
    int textos = 0;
    int refrescos = 0;
    // Stays true only while each text comes after exactly one more refresh: refresh, text,
    // refresh, text passes (1 = 0 + 1, then 2 = 1 + 1); a text with no refresh first makes it
    // false for good.
    bool refrescoAntesDeTexto = true;
    // Consecutive repeats collapse: texts A, A, B, A give A, B, A.
    QStringList distintos;

    void fijarMin(float v) override { min = v; }
    void fijarMax(float v) override { max = v; }
    void fijarValor(float v) override
    {
        valor = v;
        ++valores;
    }
    void refrescarTexto() override { ++refrescos; }
    void fijarTexto(const std::string &cadena) override
    {
        const QString t = QString::fromStdString(cadena);
        if (refrescos != textos + 1)
            refrescoAntesDeTexto = false;
        ++textos;
        texto = t;
        if (distintos.isEmpty() || distintos.last() != t)
            distintos << t;
    }
};
