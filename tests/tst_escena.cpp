// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fijos.h"
#include "Herramienta.h"
#include "Paleta.h"

#include <QtTest>

using Herramienta::NumEstrellas;

namespace {
// White pixels inside a box of the image.
QVector<QPoint> blancos(const Superficie &s, QRect caja)
{
    QVector<QPoint> v;
    caja = caja.intersected(QRect(0, 0, s.Image().ancho, s.Image().alto));
    for (int r = caja.top(); r <= caja.bottom(); ++r)
        for (int c = caja.left(); c <= caja.right(); ++c)
            if (pixel(s, c, r) == 0xffffff)
                v.append(QPoint(c, r));
    return v;
}
}

class TstEscena : public QObject
{
    Q_OBJECT

private slots:
    // The scale numbers are drawn into the image with the same pixels when
    // the screen is scaled (the toolkit would change the font's hinting).
    void ejesNoDependenDeLaEscalaDePantalla()
    {
        Superficie s;
        vistaInicial(s);
        Herramienta::DibujarEjes(s);
        const QString destino = qEnvironmentVariable("VELMORA_VOLCAR_EJES");
        if (!destino.isEmpty()) {
            QVERIFY(s.guardarBmp(destino.toStdString()));
            return;
        }
        QTemporaryDir dir;
        const QString archivo = dir.filePath("ejes.bmp");
        for (const char *escala : {"2", "1.5"}) {
            QProcess hijo;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_SCALE_FACTOR", escala);
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("VELMORA_VOLCAR_EJES", archivo);
            hijo.setProcessEnvironment(env);
            hijo.start(QCoreApplication::applicationFilePath(), {"ejesNoDependenDeLaEscalaDePantalla"});
            QVERIFY(hijo.waitForFinished(30000));
            QCOMPARE(hijo.exitCode(), 0);
            QFile f(archivo);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll().toStdString(), s.bmp());
        }
    }

    void numEstrellas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("n");
        // The counts as the selector lists them, written out: the table of
        // counts itself is what is checked.
        for (int n : {2, 3, 5, 7, 10, 25, 50, 100, 250, 500})
            QTest::addRow("%d", n) << QString::number(n) << n;
        for (const char *t : {"", " 10", "10 ", "010", "1", "1000", "+10", "10.0", "abc"})
            QTest::addRow("'%s'", t) << QString::fromLatin1(t) << 0;
    }
    void numEstrellas()
    {
        QFETCH(QString, texto);
        QTEST(int(NumEstrellas(texto.toStdString())), "n");
    }

    void reiniciarLlenaLaTabla_data()
    {
        QTest::addColumn<int>("n");
        QTest::addRow("10") << 10;
        QTest::addRow("500") << 500;
        QTest::addRow("0") << 0;
    }
    void reiniciarLlenaLaTabla()
    {
        QFETCH(int, n);
        Superficie s;
        TablaEstrellas t;
        Aleatorio azar;
        azar.sembrar(7);
        std::vector<std::string> lista{"vieja"};
        t.redimensionar(n);
        Herramienta::Reiniciar(s, t, azar, lista);
        QCOMPARE(t.ultimoIndice(), n);
        QCOMPARE(t.cuenta(), n);
        QVERIFY(!t.ocupada(n));
        for (int k = 0; k < n; ++k)
            QVERIFY(t.ocupada(k));
        QCOMPARE(int(lista.size()), n);
        if (n > 0) {
            QCOMPARE(lista.front(), std::string("Estrella 0:"));
            QCOMPARE(lista.back(), "Estrella " + std::to_string(n - 1) + ":");
        }
        QCOMPARE(s.BackColor(), ColorPaleta(0));
        QCOMPARE(s.escala().left(), -3127.5f);
        QCOMPARE(s.escala().top(), 2527.5f);
        QCOMPARE(s.escala().right(), 3127.5f);
        QCOMPARE(s.escala().bottom(), -2527.5f);
    }

    void estrellasEnOrdenDeTabla()
    {
        // Star k takes draws 5k..5k+4 of the one generator.
        std::vector<float> draws;
        for (int i = 0; i < 15; ++i)
            draws.push_back(float(i) / 16);
        DrawsFijos azar(draws);
        Superficie s;
        TablaEstrellas t;
        std::vector<std::string> lista;
        t.redimensionar(3);
        Herramienta::Reiniciar(s, t, azar, lista);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(int(t[k].color), int(std::floor(double(5 * k + 1) / 16 * 16)));
    }

    void ejes()
    {
        Superficie s;
        vistaInicial(s);
        Herramienta::DibujarEjes(s);
        const Color rojo = ColorPaleta(4) & 0xffffff;
        // Both axes run from edge to edge of the view.
        int rojosFila = 0, rojosColumna = 0;
        for (int c = 0; c < 417; ++c)
            rojosFila += pixel(s, c, 168) == rojo;
        for (int r = 0; r < 337; ++r)
            rojosColumna += pixel(s, 208, r) == rojo;
        QVERIFY2(rojosFila > 380, qPrintable(QString::number(rojosFila)));
        QVERIFY2(rojosColumna > 310, qPrintable(QString::number(rojosColumna)));
        QCOMPARE(pixel(s, 0, 168), rojo);
        QCOMPARE(pixel(s, 208, 0), rojo);
        QCOMPARE(pixel(s, 208, 336), rojo);
        QCOMPARE(s.fontSize(), 6.0);
        QCOMPARE(s.fontName(), std::string());

        // Marks: a white point with its number to the right and below.
        const Escala &e = s.escala();
        for (float v : {-3000.f, -2000.f, -1000.f, 1000.f, 2000.f, 3000.f}) {
            const int c = int(e.columna(v));
            QCOMPARE(pixel(s, c, 168), 0xffffffu);
            QVERIFY(blancos(s, QRect(c + 1, 168, 30, 12)).size() > 5);
        }
        for (float v : {-2000.f, -1000.f, 1000.f, 2000.f}) {
            const int r = int(e.fila(v));
            QCOMPARE(pixel(s, 208, r), 0xffffffu);
            QVERIFY(blancos(s, QRect(209, r, 30, 12)).size() > 5);
        }
        // The marks at y = +-3000 lie outside the view: nothing above the
        // 2000 mark's text or below the -2000 one's, but the axis.
        QVERIFY(blancos(s, QRect(200, 0, 40, int(e.fila(2000)) - 1)).isEmpty());

        // Negative numbers carry a sign where positive ones have a blank.
        auto tinta = [&](float x) { return blancos(s, QRect(int(e.columna(x)) + 1, 168, 40, 12)).size(); };
        QVERIFY(tinta(-1000) > tinta(1000));
        QVERIFY(tinta(-2000) > tinta(2000));
    }

    void ceroSinSigno()
    {
        // At the origin four marks print "0"; it must look as one " 0".
        Superficie ejes;
        vistaInicial(ejes);
        Herramienta::DibujarEjes(ejes);
        Superficie uno;
        vistaInicial(uno);
        uno.fijarFontName(std::string());
        uno.fijarFontSize(6);
        uno.PSet(0, 0, ColorPaleta(15));
        uno.Print(0);
        const QRect caja(208, 168, 12, 12);
        QCOMPARE(blancos(ejes, caja), blancos(uno, caja));
    }

    void estrellaEnElEjeQuedaCubierta()
    {
        Superficie s;
        TablaEstrellas t;
        std::vector<std::string> lista;
        t.redimensionar(1);
        // x = Int(6256 * r3 - 3127.5) = 0 for r3 = 0.5; colour 14 (yellow).
        DrawsFijos azar({0.5f, 0.9f, 0.5f, 0.6f, 0.5f});
        Herramienta::Reiniciar(s, t, azar, lista);
        QCOMPARE(t[0].posicionX, 0.0);
        const Escala &e = s.escala();
        QCOMPARE(pixel(s, 208, int(e.fila(float(t[0].posicionY)))), ColorPaleta(4) & 0xffffff);
    }
};

QTEST_MAIN(TstEscena)
#include "tst_escena.moc"
