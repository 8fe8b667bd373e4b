// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CampoInicial.h"
#include "EspacioWidget.h"
#include "fmrInicial.h"

#include <QApplication>
#include <QtTest>

// The window on show and active, its message boxes caught as texts.
struct Ventana
{
    fmrInicial v;
    QStringList avisos;
    explicit Ventana(const CampoInicial &inicial = {}) : v(inicial)
    {
        // Set before show(), so any message from then on lands in avisos instead of a box that
        // would block the test.
        v.fijarAvisador([this](const QString &m) { avisos << m; });
        v.show();
        QApplication::setActiveWindow(&v);
    }
};

// A start with a fixed seed and star count; the other fields of CampoInicial keep their defaults.
inline CampoInicial semilla(std::uint64_t s, int n = 50)
{
    CampoInicial c;
    c.semilla = s;
    c.estrellas = n;
    return c;
}

inline void clic(EspacioWidget *e, QPoint p)
{
    QTest::mousePress(e, Qt::LeftButton, {}, p);
    QTest::mouseRelease(e, Qt::LeftButton, {}, p);
}

// Press at a, release at b, with no move between: the widget sees only the two ends.
inline void arrastre(EspacioWidget *e, QPoint a, QPoint b)
{
    QTest::mousePress(e, Qt::LeftButton, {}, a);
    QTest::mouseRelease(e, Qt::LeftButton, {}, b);
}
