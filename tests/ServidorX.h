// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A private X server (Xvfb) for the tests that drive the real program: it
// picks a free display itself and says which once it is ready to take
// clients, so nobody guesses a number or waits a fixed time.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QtTest>

class ServidorX
{
public:
    ~ServidorX() { parar(); }

    // Starts it; false if it could not be started or never became ready.
    bool arrancar()
    {
        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!m_xvfb.waitForStarted())
            return false;
        QByteArray numero;
        while (!numero.contains('\n') && m_xvfb.waitForReadyRead(20000))
            numero += m_xvfb.readAllStandardOutput();
        if (!numero.contains('\n'))
            return false;
        m_pantalla = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());
        return true;
    }

    // ":N", for DISPLAY.
    QString pantalla() const { return m_pantalla; }

    void parar()
    {
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.kill();
            m_xvfb.waitForFinished();
        }
    }

private:
    QProcess m_xvfb;
    QString m_pantalla;
};

// Waits, handling events, until listo() holds (or ten seconds have gone by):
// what the test waits for is the program's answer, not a guessed time.
template <typename Listo>
bool esperarHasta(Listo listo, int ms = 10000)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!listo()) {
        if (reloj.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}
