// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fijos.h"
#include "Inspeccion.h"
#include "Paleta.h"

#include <QtTest>

using namespace Herramienta;

namespace {
// Stands in for the data panel: it keeps each caption by its number, the background of slot 3, and
// one entry per call in the order the calls came, so a test can check both the texts and the
// sequence MostrarDatos uses.
class PanelRegistro : public PanelDatos
{
public:
    // Indexed by the number passed to fijarCaption; the tests read slots 0 to 5.
    QString textos[6];
    // Only slot 3 has its background kept; backgrounds for other slots leave just an entry in
    // orden.
    Color fondo3 = 0;
    // Captions add their number and backgrounds add "fondo" plus the number, so the list shows
    // where the colour call falls between the captions.
    QStringList orden;
    void fijarCaption(int i, const std::string &t) override
    {
        textos[i] = QString::fromStdString(t);
        orden << QString::number(i);
    }
    void fijarColorFondo(int i, Color c) override
    {
        if (i == 3)
            fondo3 = c;
        orden << QStringLiteral("fondo%1").arg(i);
    }
};
}


class TstInspeccion : public QObject
{
    Q_OBJECT

private slots:
    // Checks each caption's exact format: X and Y as integers, mass in exponent form
    // (123456789012345678901234567890 reads 1.23456789012346E+29), the colour slot filled by its
    // background, then speed and index. The second call reuses the panel and overwrites its slots.
    void mostrarDatos()
    {
        Superficie s;
        TablaEstrellas t;
        llenarTabla(t, s, {{-1251, -506, 123456789012345678901234567890.0, 3}, {3128, 0, 1.99E+30, 14}});
        // Set after filling so the panel shows a known speed.
        t[0].velocidad = 25000;
        PanelRegistro p;
        MostrarDatos(t, 0, p);
        QCOMPARE(p.textos[0], QStringLiteral("Posicion X:-1251"));
        QCOMPARE(p.textos[1], QStringLiteral("Y :-506"));
        QCOMPARE(p.textos[2], QStringLiteral("Masa : 1.23456789012346E+29"));
        QCOMPARE(p.textos[3], QStringLiteral("Color :"));
        QCOMPARE(p.fondo3, ColorPaleta(3));
        QCOMPARE(p.textos[4], QStringLiteral("Velocidad :25000"));
        QCOMPARE(p.textos[5], QStringLiteral("Nº:0"));
        // Captions 0 to 3 come first, then slot 3's background, then 4 and 5.
        QCOMPARE(p.orden, (QStringList{"0", "1", "2", "3", "fondo3", "4", "5"}));
        MostrarDatos(t, 1, p);
        QCOMPARE(p.textos[2], QStringLiteral("Masa : 1.99E+30"));
        QCOMPARE(p.textos[5], QStringLiteral("Nº:1"));
    }

    // The origin, a negative point, the field's corner, and a large Y where floats lie 2 apart, so
    // the arm ends test float arithmetic.
    void marcador_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addRow("origen") << 0.0f << 0.0f;
        QTest::addRow("negativa") << -1251.0f << -506.0f;
        QTest::addRow("borde") << 3128.0f << 2528.0f;
        QTest::addRow("fraccion") << 0.1f << 16777216.0f;
    }

    // The marker is four arms, each starting 50 from the star and reaching 100 further; for a star
    // at (-1251, -506) the lower arm runs from y -556 to -656.
    void marcador()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        Superficie s;
        TablaEstrellas t;
        llenarTabla(t, s, {{x, y, 1E30, 1}});
        const Imagen antes = s.Image();
        MarcarEstrella(t, 0, s);
        const auto &l = s.lineas();
        // Copied to float so the expected ends are worked out in single precision, as the drawn
        // lines are.
        const float X = x, Y = y;
        struct E
        {
            float x1, y1, x2, y2;
        };
        const E esperado[4] = {
            {X, Y - 50.0f, X, (Y - 50.0f) - 100.0f},                   // below
            {X - 50.0f, Y, (X - 50.0f) - 100.0f, Y},                   // left
            {X, Y + 50.0f, X, (Y + 50.0f) + 100.0f},                   // above
            {X + 50.0f, Y, (X + 50.0f) + 100.0f, Y},                   // right
        };
        // The first four lines of the surface are the arms, in the order below, left, above,
        // right.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(l[std::size_t(i)].visible);
            QCOMPARE(l[std::size_t(i)].X1, esperado[i].x1);
            QCOMPARE(l[std::size_t(i)].Y1, esperado[i].y1);
            QCOMPARE(l[std::size_t(i)].X2, esperado[i].x2);
            QCOMPARE(l[std::size_t(i)].Y2, esperado[i].y2);
        }
        // Marking draws nothing into the image.
        QCOMPARE(s.Image(), antes);
    }

    void masiva_data()
    {
        QTest::addColumn<QVector<double>>("masas");
        QTest::addColumn<int>("indice");
        // The last column is the index of the heaviest mass; a tie goes to the lower index.
        QTest::addRow("dos, gana la 1") << QVector<double>{1E30, 2E30} << 1;
        QTest::addRow("dos, gana la 0") << QVector<double>{3E30, 2E30} << 0;
        QTest::addRow("empate va a la menor") << QVector<double>{1E30, 5E31, 2E30, 5E31} << 1;
        QTest::addRow("todas iguales") << QVector<double>{7E30, 7E30, 7E30} << 0;
        QTest::addRow("ultima") << QVector<double>{1E30, 2E30, 3E30, 4E30, 1.9E32} << 4;
    }

    void masiva()
    {
        QFETCH(QVector<double>, masas);
        Superficie s;
        TablaEstrellas t;
        std::vector<DatosEstrella> d;
        for (double m : masas)
            d.push_back({double(d.size()) * 10, 5, m, 2});
        llenarTabla(t, s, d);
        QTEST(IndiceMasiva(t), "indice");
        PanelRegistro p;
        BuscarMasiva(t, p, s);
        QFETCH(int, indice);
        QCOMPARE(p.textos[5], QStringLiteral("Nº:%1").arg(indice));
        // The lower arm starts at the star's X, so star 4 puts it at 40.
        QCOMPARE(s.lineas()[0].X1, float(indice * 10));
    }

    // With no stars BuscarMasiva sets no caption and shows no marker, and IndiceMasiva gives -1.
    void masivaSinEstrellas()
    {
        Superficie s;
        TablaEstrellas t;
        t.redimensionar(0);
        PanelRegistro p;
        BuscarMasiva(t, p, s);
        QVERIFY(p.orden.isEmpty());
        QVERIFY(!s.lineas()[0].visible);
        QCOMPARE(IndiceMasiva(t), -1);
    }

    // --- on the window --------------------------------------------------------
};

QTEST_MAIN(TstInspeccion)
#include "tst_inspeccion.moc"
