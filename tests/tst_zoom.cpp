// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fijos.h"
#include "Herramienta.h"
#include "MapaGravitatorio.h"
#include "Paleta.h"
#include "Registro.h"
#include "Zoom.h"

#include <QtTest>

using namespace Herramienta;

class TstZoom : public QObject
{
    Q_OBJECT

private slots:
    void gestos_data()
    {
        QTest::addColumn<QPointF>("presion");
        QTest::addColumn<QPointF>("suelta");
        QTest::addColumn<QRectF>("caja"); // left, top, right, bottom as x, y, w, h
        QTest::addColumn<bool>("recto");
        // The caja column carries left, top, right and bottom in QRectF's x, y, width and height
        // slots, so the lambda only renames the arguments; nothing here is a real width or height.
        auto caja = [](float l, float t, float r, float b) { return QRectF(l, t, r, b); };
        // A plain click, or a release sharing an x or a y with the press, widens the box by 500 on
        // each side: press and release at (100, 200) give left 100-500, top 200+500, right 100+500
        // and bottom 200-500.
        QTest::addRow("clic") << QPointF(100, 200) << QPointF(100, 200) << caja(-400, 700, 600, -300) << true;
        QTest::addRow("abajo derecha") << QPointF(-1000, 1000) << QPointF(1000, -1000)
                                       << caja(-1000, 1000, 1000, -1000) << true;
        // Boxes with right below left or bottom above top count as mirrored; recto is false for
        // them.
        QTest::addRow("abajo izquierda") << QPointF(1000, 1000) << QPointF(-1000, -1000)
                                         << caja(1000, 1000, -1000, -1000) << false;
        QTest::addRow("arriba derecha") << QPointF(-1000, -1000) << QPointF(1000, 1000)
                                        << caja(-1000, -1000, 1000, 1000) << false;
        QTest::addRow("arriba izquierda") << QPointF(1000, -1000) << QPointF(-1000, 1000)
                                          << caja(1000, -1000, -1000, 1000) << false;
        // Same x at 0: left -500, right 500, top 0+500 and bottom -300-500 = -800.
        QTest::addRow("misma x") << QPointF(0, 0) << QPointF(0, -300) << caja(-500, 500, 500, -800) << true;
        // Same y with the release to the left: left 0-500 = -500 and right -2000+500 = -1500,
        // which leaves a mirrored box.
        QTest::addRow("misma y, a la izquierda") << QPointF(0, 0) << QPointF(-2000, 0)
                                                 << caja(-500, 500, -1500, -500) << false;
    }

    void gestos()
    {
        QFETCH(QPointF, presion);
        QFETCH(QPointF, suelta);
        QFETCH(QRectF, caja);
        QFETCH(bool, recto);
        Superficie s;
        TablaEstrellas t;
        // A star near the centre of every box, well inside when upright.
        llenarTabla(t, s, {{0, 0, 1E30, 14}, {100, 200, 1E30, 13}, {-1000, 0, 1E30, 12}, {0, -300, 1E30, 11}});
        vistaInicial(s);
        GestoZoom g;
        g.presionar(float(presion.x()), float(presion.y()));
        QVERIFY(g.soltar(float(suelta.x()), float(suelta.y())));
        QCOMPARE(g.x1, float(caja.x()));
        QCOMPARE(g.y1, float(caja.y()));
        QCOMPARE(g.x2, float(caja.width()));
        QCOMPARE(g.y2, float(caja.height()));
        Ampliar(s, t, g.x1, g.y1, g.x2, g.y2);
        // The view takes its left edge from x1 and its bottom edge from y2.
        QCOMPARE(s.escala().left(), g.x1);
        QCOMPARE(s.escala().bottom(), g.y2);
        // Mirrored views stay empty: no stars, no axes.
        QCOMPARE(todoDelColor(s.Image(), ColorPaleta(0)), !recto);
    }

    void cajaSinAnchoSeIgnora()
    {
        GestoZoom g;
        g.presionar(0, 0);
        QVERIFY(g.soltar(5, 5));
        g.presionar(300, 100);
        // The widened box has left -200 and right -700+500 = -200, so soltar refuses it. The press
        // still stored (300, 100) in x1 and y1, while x2 and y2 keep the 5, 5 of the accepted
        // gesture before it.
        QVERIFY(!g.soltar(-700, 100)); // widened it would have no width
        QCOMPARE(g.x1, 300.0f);
        QCOMPARE(g.y1, 100.0f);
        QCOMPARE(g.x2, 5.0f);
        QCOMPARE(g.y2, 5.0f);
        g.presionar(0, 0);
        // Here top is 0+500 and bottom is 1000-500, so the box has no height and is refused.
        QVERIFY(!g.soltar(0, 1000));
    }

    void sueltaSinPresion()
    {
        // A second release works with x1, y1 as the first left them.
        GestoZoom g;
        g.presionar(10, 20);
        QVERIFY(g.soltar(10, 20));
        QCOMPARE(g.x1, -490.0f);
        // With no new press, the x1, y1 of (-490, 520) act as the press. Releasing on that same
        // point widens again to (-990, 1020) and (10, 20).
        QVERIFY(g.soltar(-490, 520));
        QCOMPARE(g.x1, -990.0f);
        QCOMPARE(g.y1, 1020.0f);
        QCOMPARE(g.x2, 10.0f);
        QCOMPARE(g.y2, 20.0f);
    }

    void bordeEstricto()
    {
        Superficie s;
        TablaEstrellas t;
        llenarTabla(t, s, {{-500, 0, 1E30, 14}, {0, 500, 1E30, 14}, {500, 0, 1E30, 14}, {0, -500, 1E30, 14}});
        // Stars lying exactly on the box's edges count as outside, and with none inside no axes
        // are drawn either.
        Ampliar(s, t, -500, 500, 500, -500);
        QVERIFY(todoDelColor(s.Image(), ColorPaleta(0)));
        llenarTabla(t, s, {{-499, 499, 1E30, 14}});
        Ampliar(s, t, -500, 500, 500, -500);
        // A star just inside the top-left corner lands on pixel (0, 0) in its own colour.
        QCOMPARE(pixel(s, 0, 0), ColorPaleta(14) & 0xffffff);
    }

    void igualQueElRecorridoLiteral()
    {
        // Drawing the axes once after the last star inside leaves the same
        // image as drawing them after every star.
        Aleatorio azar;
        azar.sembrar(3);
        for (int n : {5, 500}) {
            Superficie a, b;
            TablaEstrellas ta, tb;
            std::vector<std::string> l;
            ta.redimensionar(n);
            tb.redimensionar(n);
            // Reseeding with n before each Reiniciar gives both tables the same stars, so any
            // difference comes from Ampliar against ampliarLiteral.
            azar.sembrar(std::uint64_t(n));
            Reiniciar(a, ta, azar, l);
            azar.sembrar(std::uint64_t(n));
            Reiniciar(b, tb, azar, l);
            for (QRectF c : {QRectF(-3200, 2600, 3200, -2600), QRectF(-500, 500, 500, -500),
                             QRectF(-2000, 100, -1500, -1000)}) {
                // Each Ampliar redraws from the box's absolute coordinates, so the three boxes run
                // in turn on the same field.
                Ampliar(a, ta, float(c.x()), float(c.y()), float(c.width()), float(c.height()));
                ampliarLiteral(b, tb, float(c.x()), float(c.y()), float(c.width()), float(c.height()));
                QCOMPARE(a.Image(), b.Image());
            }
        }
    }

    void limpiaConElFondoYRefrescaAntes()
    {
        Superficie s;
        TablaEstrellas t;
        llenarTabla(t, s, {{0, 0, 1E30, 14}, {3000, 2000, 1E32, 12}});
        vistaInicial(s);
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        MapaGravitatorio(s, t, contador, ind);
        bool refrescoLimpio = false;
        int refrescos = 0;
        // Counts the refreshes during the zoom and records whether the image was still only the
        // map's white at each one.
        s.fijarAlRefrescar([&] {
            ++refrescos;
            refrescoLimpio = todoDelColor(s.Image(), ColorPaleta(15));
        });
        // The heavy star at (3000, 2000) lies outside this box; the drawing that follows the
        // refresh must come from the star at the centre.
        Ampliar(s, t, -100, 100, 100, -100);
        QCOMPARE(refrescos, 1);
        QVERIFY(refrescoLimpio); // white: the map's background
        QVERIFY(!todoDelColor(s.Image(), ColorPaleta(15)));
    }

    void clicesRepetidosNoAmplianMas()
    {
        Superficie s;
        TablaEstrellas t;
        llenarTabla(t, s, {{0, 0, 1E30, 14}});
        vistaInicial(s);
        GestoZoom g;
        for (int i = 0; i < 3; ++i) {
            // Pixel (100, 100) is turned into world coordinates under the current view each time,
            // so every click gives a 1000-wide box. The span therefore stays at 1000 instead of
            // shrinking on each click.
            const float x = s.escala().mundoX(100), y = s.escala().mundoY(100);
            g.presionar(x, y);
            QVERIFY(g.soltar(x, y));
            Ampliar(s, t, g.x1, g.y1, g.x2, g.y2);
            QCOMPARE(s.escala().right() - s.escala().left(), 1000.0f);
            QCOMPARE(s.escala().top() - s.escala().bottom(), 1000.0f);
        }
    }

    // --- real mouse events on the window ------------------------------------
};

QTEST_MAIN(TstZoom)
#include "tst_zoom.moc"
