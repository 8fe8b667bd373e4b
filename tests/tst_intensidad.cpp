// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorEjecucion.h"
#include "Intensidad.h"
#include "Rejilla.h"

#include <QtTest>
#include <cmath>


class TstIntensidad : public QObject
{
    Q_OBJECT

private slots:
    void ejemplos()
    {
        // 1.99E+30 over 1000² is 1.99E+24; times 6.67E-11 gives about 1.3273E+14, rounded to a
        // single.
        QCOMPARE(Intensidad(1.99E+30f, 1000.0f), 132732994715648.0f);
        QCOMPARE(Distancia(0, 0, 3, 4), 5.0f);
        // Half a unit apart on each axis: the square root of 0.5.
        QCOMPARE(Distancia(-3127.5f, 2527.5f, -3128, 2528), 0.70710677f);
        // Symmetric, and blind to the signs of the differences.
        QCOMPARE(Distancia(1.5f, -2.5f, 100, 7), Distancia(100, 7, 1.5f, -2.5f));
        QCOMPARE(Distancia(10.5f, 0.5f, 0, 0), Distancia(-10.5f, -0.5f, 0, 0));
    }

    // Against the steps written out: divide by r^2, then times G. Each pair
    // lies where another order rounds to another single: multiplying by G
    // first, or dividing G by r^2 first (found by searching near the points
    // halfway between two singles).
    void redondeosEnOrden_data()
    {
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("r");
        QTest::addRow("mG / r^2 redondea otro, una masa solar") << 7.78424162e+29f << 621.159607f;
        QTest::addRow("mG / r^2 redondea otro") << 2.43373602e+30f << 583.996765f;
        QTest::addRow("las dos") << 1.86935232e+30f << 613.956238f;
        QTest::addRow("m (G / r^2) redondea otro") << 1.48076367e+30f << 1223.40112f;
        QTest::addRow("las dos, más pesada") << 1.49548186e+31f << 613.956238f;
        QTest::addRow("las dos, la más pesada") << 1.19638549e+32f << 613.956238f;
        QTest::addRow("m (G / r^2) redondea otro, más pesada") << 9.47688749e+31f << 1223.40112f;
    }
    // The expected value is worked out in double, mass over r², then times G, and rounded to
    // single once; each row must also land where the other two orders give another single.
    void redondeosEnOrden()
    {
        QFETCH(float, m);
        QFETCH(float, r);
        // Squared in double so the square is not rounded to single before the division.
        const double r2 = double(r) * double(r);
        const float esperado = float((double(m) / r2) * 6.67E-11);
        QCOMPARE(Intensidad(m, r), esperado);
        const float gPrimero = float((double(m) * 6.67E-11) / r2);
        const float gEntreR2 = float(double(m) * (6.67E-11 / r2));
        // If both other orders agree with the expected value, the row cannot tell the orders apart
        // and the test fails.
        QVERIFY2(gPrimero != esperado || gEntreR2 != esperado, "the pair does not tell the orders apart");
        // The constant itself is pinned, so the expected values above stay tied to the same G.
        QCOMPARE(kConstanteGravitatoria, 6.67E-11);
    }

    void distanciaRedondeaLaRaiz()
    {
        // The root is taken in double and rounded once to single.
        for (float dx : {0.5f, 1.5f, 1000.5f, 3127.5f})
            for (float dy : {0.5f, 2.5f, 2527.5f}) {
                // The sum of squares is kept in double, then rooted and rounded once.
                const double s = double(dx) * dx + double(dy) * dy;
                QCOMPARE(Distancia(dx, dy, 0, 0), float(std::sqrt(s)));
            }
    }

    // A zero distance must raise ErrorEjecucion of kind DivisionPorCero; if nothing is thrown,
    // QFAIL ends the test.
    void divisionPorCero()
    {
        try {
            Intensidad(1.99E+30f, 0.0f);
            QFAIL("no error");
        } catch (const ErrorEjecucion &e) {
            QCOMPARE(e.tipo(), ErrorEjecucion::DivisionPorCero);
        }
    }

    void desbordamiento()
    {
        try {
            // r² is 1E-20, so the quotient comes to about 3E+58, past the single range, and must
            // raise Desbordamiento.
            Intensidad(3.0E+38f, 1.0E-10f);
            QFAIL("no error");
        } catch (const ErrorEjecucion &e) {
            QCOMPARE(e.tipo(), ErrorEjecucion::Desbordamiento);
        }
        // A difference of 6E+38 on x is beyond the single range, so Distancia throws too.
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, Distancia(3.0E+38f, 0, -3.0E+38f, 0));
    }

    void rejillas_data()
    {
        QTest::addColumn<float>("paso");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<int>("filas");
        QTest::addColumn<float>("ultimaX");
        QTest::addColumn<float>("ultimaY");
        // With step 25, x runs from -3127.5 to 3122.5, 6250/25 + 1 = 251 points, and y from 2527.5
        // down to -2522.5, 5050/25 + 1 = 203; step 50 gives 126 and 102.
        QTest::addRow("mapa") << 25.0f << 251 << 203 << 3122.5f << -2522.5f;
        QTest::addRow("campos") << 50.0f << 126 << 102 << 3122.5f << -2522.5f;
    }

    // x values go up from the left edge and y values go down from the top, both from half-unit
    // positions.
    void rejillas()
    {
        QFETCH(float, paso);
        const Rejilla r = Rejilla::delCampo(paso);
        QTEST(r.columnas(), "columnas");
        QTEST(r.filas(), "filas");
        QCOMPARE(r.xs.front(), -3127.5f);
        QCOMPARE(r.ys.front(), 2527.5f);
        QTEST(r.xs.back(), "ultimaX");
        QTEST(r.ys.back(), "ultimaY");
        // Every pair of neighbouring x values must differ by exactly the step, so no rounding
        // builds up across the row.
        for (std::size_t i = 1; i < r.xs.size(); ++i)
            QCOMPARE(r.xs[i] - r.xs[i - 1], paso);
    }
};

// No widgets are made, so no application object is created.
QTEST_APPLESS_MAIN(TstIntensidad)
#include "tst_intensidad.moc"
