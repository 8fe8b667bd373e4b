// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fijos.h"
#include "Paleta.h"

#include <QtTest>
#include <cmath>

class TstEstrella : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the five draws a star consumes in order and the colour, position and speed it
    // must get; casiUno is the largest float below 1, so the rows cover both ends of the [0, 1)
    // range the draws take.
    void crear_data()
    {
        QTest::addColumn<float>("r1");
        QTest::addColumn<float>("r2");
        QTest::addColumn<float>("r3");
        QTest::addColumn<float>("r4");
        QTest::addColumn<float>("r5");
        QTest::addColumn<int>("color");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("velocidad");
        const float casiUno = std::nextafter(1.0f, 0.0f);
        // With every draw 0 the flooring of x = Int(6256 * 0 - 3127.5) gives -3128, one past the
        // view's left edge, and likewise -2528 for y.
        QTest::addRow("todo 0") << 0.f << 0.f << 0.f << 0.f << 0.f << 0 << -3128.0 << -2528.0 << 0.0;
        QTest::addRow("todo casi 1") << casiUno << casiUno << casiUno << casiUno << casiUno << 15 << 3128.0
                                     << 2528.0 << 49999.0;
        // Draws of 0.5 land on the origin: Int(6256 * 0.5 - 3127.5) = Int(0.5) = 0, and colour 0.5
        // * 16 = 8.
        QTest::addRow("todo 0.5") << .5f << .5f << .5f << .5f << .5f << 8 << 0.0 << 0.0 << 25000.0;
        // Int rounds down: -1250.7 gives -1251, not -1250.
        QTest::addRow("0.1 a 0.5") << .1f << .2f << .3f << .4f << .5f << 3 << -1251.0 << -506.0 << 25000.0;
    }
    void crear()
    {
        QFETCH(float, r1);
        QFETCH(float, r2);
        QFETCH(float, r3);
        QFETCH(float, r4);
        QFETCH(float, r5);
        Superficie s;
        vistaInicial(s);
        DrawsFijos azar({r1, r2, r3, r4, r5});
        // The constructor takes its draws from azar and paints the star on s at once.
        Estrella e(s, azar);
        QTEST(int(e.color), "color");
        QTEST(e.posicionX, "x");
        QTEST(e.posicionY, "y");
        QTEST(e.velocidad, "velocidad");
        // The previous-position fields start at zero until cambposicion fills them.
        QCOMPARE(e.auxx, 0.0);
        QCOMPARE(e.auxy, 0.0);
        // The mass stays within the range masasExtremas pins at its ends and is a whole number.
        QVERIFY(e.masa >= 4.975E+29 && e.masa < 1.99E+32);
        QCOMPARE(e.masa, std::floor(e.masa));
    }

    void masasExtremas()
    {
        Superficie s;
        DrawsFijos cero({0, 0, 0, 0, 0});
        // The first draw alone sets the mass: 0 gives exactly the lower bound.
        QCOMPARE(Estrella(s, cero).masa, 4.975E+29);
        DrawsFijos casi({std::nextafter(1.0f, 0.0f), 0, 0, 0, 0});
        const double m = Estrella(s, casi).masa;
        QVERIFY(m < 1.99E+32 && m > 1.98E+32);
    }

    void construirPintaUnPunto()
    {
        Superficie s;
        vistaInicial(s);
        const Imagen antes = s.Image();
        // colour 0.8 * 16 = 12 (red), position 0.25 -> x = Int(1564 - 3127.5) = -1564
        DrawsFijos azar({0.5f, 0.8f, 0.25f, 0.75f, 0.5f});
        Estrella e(s, azar);
        QCOMPARE(int(e.color), 12);
        // Counting changed pixels over the whole image shows construction paints exactly one.
        int distintos = 0;
        for (int r = 0; r < 337; ++r)
            for (int c = 0; c < 417; ++c)
                distintos += s.Image().pixel(c, r) != antes.pixel(c, r);
        QCOMPARE(distintos, 1);
        const Escala &esc = s.escala();
        QCOMPARE(pixel(s, int(esc.columna(float(e.posicionX))), int(esc.fila(float(e.posicionY)))),
                 ColorPaleta(12) & 0xffffff);
    }

    void enElBordeNoSeVe_data()
    {
        QTest::addColumn<float>("r3");
        QTest::addColumn<float>("r4");
        const float casiUno = std::nextafter(1.0f, 0.0f);
        QTest::addRow("x -3128") << 0.0f << 0.5f;
        QTest::addRow("x 3128") << casiUno << 0.5f;
        QTest::addRow("y -2528") << 0.5f << 0.0f;
        QTest::addRow("y 2528") << 0.5f << casiUno;
    }
    // Colour 0.9 * 16 = 14 is not black, so an unchanged image here means the point fell outside
    // the view, not that it was invisible.
    void enElBordeNoSeVe()
    {
        QFETCH(float, r3);
        QFETCH(float, r4);
        Superficie s;
        vistaInicial(s);
        const Imagen antes = s.Image();
        DrawsFijos azar({0.5f, 0.9f, r3, r4, 0.5f});
        Estrella e(s, azar);
        QCOMPARE(s.Image(), antes);
    }

    void colorCeroEsNegroSobreNegro()
    {
        Superficie s;
        vistaInicial(s);
        const Imagen antes = s.Image();
        DrawsFijos azar({0.5f, 0.0f, 0.3f, 0.3f, 0.5f});
        Estrella e(s, azar);
        // The position is inside the view, yet colour 0 on the black background leaves the image
        // bit for bit the same.
        QCOMPARE(int(e.color), 0);
        QCOMPARE(s.Image(), antes);
    }

    void cambposicion()
    {
        Superficie s;
        vistaInicial(s);
        DrawsFijos azar({0.5f, 0.9f, 0.5f, 0.5f, 0.5f});
        Estrella e(s, azar);
        e.posicionX = -3;
        e.posicionY = 4;
        e.Mostrar();
        // cambposicion keeps the old position in auxx, auxy and draws the new point; the old pixel
        // keeps its colour.
        e.cambposicion(10, 20);
        QCOMPARE(e.auxx, -3.0);
        QCOMPARE(e.auxy, 4.0);
        QCOMPARE(e.posicionX, 10.0);
        QCOMPARE(e.posicionY, 20.0);
        const Escala &esc = s.escala();
        const Color c = ColorPaleta(e.color) & 0xffffff;
        QCOMPARE(pixel(s, int(esc.columna(-3)), int(esc.fila(4))), c);
        QCOMPARE(pixel(s, int(esc.columna(10)), int(esc.fila(20))), c);
    }
};

QTEST_MAIN(TstEstrella)
#include "tst_estrella.moc"
