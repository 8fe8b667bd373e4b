// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A private X server (Xvfb) for the tests that drive the real program: it
// picks a free display itself and says which once it is ready to take
// clients, so nobody guesses a number or waits a fixed time. It never resets
// when its last client leaves: a program started just then would be refused.

#include <QElapsedTimer>
#include <QImage>
#include <QProcessEnvironment>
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
        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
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

// A program run to its end (twenty seconds at most) in `env`; its output.
inline QByteArray correr(const QString &programa, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa, args);
    p.waitForFinished(20000);
    return p.readAllStandardOutput();
}

inline quint32 be32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

// A 24/32-bit ZPixmap XWD dump into an image.
inline QImage leerXwd(const QByteArray &d)
{
    if (d.size() < 100)
        return {};
    const auto *u = reinterpret_cast<const uchar *>(d.constData());
    const quint32 cabecera = be32(u), ancho = be32(u + 16), alto = be32(u + 20);
    const quint32 orden = be32(u + 28), bpp = be32(u + 44), bpl = be32(u + 48), ncolores = be32(u + 76);
    const qsizetype inicio = qsizetype(cabecera) + qsizetype(ncolores) * 12;
    if (bpp != 32 || d.size() < inicio + qsizetype(bpl) * alto)
        return {};
    QImage img(int(ancho), int(alto), QImage::Format_RGB32);
    for (quint32 y = 0; y < alto; ++y)
        for (quint32 x = 0; x < ancho; ++x) {
            const uchar *p = u + inicio + y * bpl + x * 4;
            const quint32 v = orden == 0 ? (quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0])
                                         : be32(p);
            img.setPixel(int(x), int(y), v | 0xff000000u);
        }
    return img;
}
