// SPDX-License-Identifier: GPL-3.0-or-later
// The field in words for a screen reader: numbers as they are read aloud,
// each star, where the map's pull is strongest and weakest and how the
// regions share the grid (both paths, against every sum and winner worked
// out plainly), and the keyboard's cursor.
#include "Campo.h"
#include "CursorTeclado.h"
#include "Descripcion.h"
#include "DibujarCampos.h"
#include "Fijos.h"
#include "FijosPalabras.h"
#include "MapaGravitatorio.h"
#include "Palabras.h"
#include "Registro.h"

#include <QtTest>

using namespace Herramienta;

namespace {

// QString::fromStdString reads the bytes as UTF-8, so expected texts with the typographic minus
// "−" and "×" compare as the same characters the program writes.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Every field is compared with exact ==, so the fast path must give the plain path's positions and
// sums to the last bit, not just within a tolerance.
bool iguales(const ExtremosMapa &a, const ExtremosMapa &b)
{
    return a.hay == b.hay && a.xMayor == b.xMayor && a.yMayor == b.yMayor && a.sumaMayor == b.sumaMayor &&
           a.xMenor == b.xMenor && a.yMenor == b.yMenor && a.sumaMenor == b.sumaMenor;
}

} // namespace

class TstPalabras : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and sets the vector target back to id 0, so a target chosen
    // inside extremosDelMapa does not carry into the tests that follow.
    void cleanup() { usarObjetivoVector(std::int64_t(0)); }

    // The rows fix the reading rules: a decimal comma, the typographic minus rather than the ASCII
    // hyphen, and negative zero read as plain 0.
    void numeros_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("dicho");
        QTest::addRow("cero") << 0.0 << "0";
        QTest::addRow("cero negativo") << -0.0 << "0";
        QTest::addRow("entero") << 413.0 << "413";
        QTest::addRow("negativo") << -1250.0 << "−1250";
        QTest::addRow("decimal") << -3127.5 << "−3127,5";
        // 0.123456789 is cut to six significant digits, giving 0,123457, and 2.5000001 becomes
        // 2,50000, which loses its trailing zeros to read 2,5.
        QTest::addRow("seis cifras") << 0.123456789 << "0,123457";
        QTest::addRow("sin ceros finales") << 2.5000001 << "2,5";
        // 9999999 still reads in plain digits, while 1e7 on the next rows switches to the "× 10
        // elevado a" form, so seven digits is the widest plain number.
        QTest::addRow("grande sin potencia") << 9999999.0 << "9999999";
        QTest::addRow("potencia") << 8.53e30 << "8,53 × 10 elevado a 30";
        QTest::addRow("potencia redonda") << 1e7 << "1 × 10 elevado a 7";
        QTest::addRow("potencia negativa") << -4.2e-5 << "−4,2 × 10 elevado a −5";
        QTest::addRow("infinito") << std::numeric_limits<double>::infinity() << "infinito";
        QTest::addRow("sin valor") << std::numeric_limits<double>::quiet_NaN() << "sin valor";
    }

    // Each row of numeros_data goes through Palabras::numero on its own, converted with q.
    void numeros()
    {
        QFETCH(double, v);
        QFETCH(QString, dicho);
        QCOMPARE(q(Palabras::numero(v)), dicho);
    }

    // Each star in one sentence: position as singles, mass in kilograms and
    // in suns, colour by name.
    void estrellas_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("masa");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("dicho");
        // The mass in suns follows 8.53e30 / 1.99e30 = 4.29, said as 4,3; the "muchos" row gives
        // 1.5e32 / 1.99e30 = 75.4, said as 75; exactly 1.99e30 is said as the singular "1 sol".
        QTest::addRow("de ejemplo") << 413.0 << -1250.0 << 8.53e30 << 12
                                    << "Estrella 3: x 413, y −1250, masa 8,53 × 10 elevado a 30 kg (4,3 soles), color rojo";
        QTest::addRow("un sol") << 0.0 << 0.0 << 1.99e30 << 14 << "Estrella 3: x 0, y 0, masa 1,99 × 10 elevado a 30 kg (1 sol), color amarillo";
        // In this sentence the mass keeps three significant digits, so 4.975e29 reads 4,98, not
        // the six digits Palabras::numero gives alone.
        QTest::addRow("menos de uno") << -7.0 << 2.5 << 4.975e29 << 1
                                      << "Estrella 3: x −7, y 2,5, masa 4,98 × 10 elevado a 29 kg (0,25 soles), color azul marino";
        QTest::addRow("muchos") << 1.0 << 1.0 << 1.5e32 << 0 << "Estrella 3: x 1, y 1, masa 1,5 × 10 elevado a 32 kg (75 soles), color negro";
    }

    void estrellas()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, masa);
        QFETCH(int, color);
        QFETCH(QString, dicho);
        Superficie s;
        TablaEstrellas t;
        // Three filler stars come first, so the star under test sits at index 3, and that index is
        // what "Estrella 3" and "Nº: 3" repeat.
        llenarTabla(t, s, {{1, 1, 1e30, 0}, {1, 1, 1e30, 0}, {1, 1, 1e30, 0}, {x, y, masa, std::int16_t(color)}});
        QCOMPARE(q(Palabras::estrella(t[3], 3)), dicho);
        // The panel builds its X from the same Palabras::numero, so a change in number wording
        // must show up in both texts.
        QVERIFY(q(Palabras::panel(t, 3)).startsWith(QStringLiteral("Posición X: ") + q(Palabras::numero(x)) + "; Y: "));
        QVERIFY(q(Palabras::panel(t, 3)).endsWith("; Nº: 3"));
    }

    // Where the map's pull is strongest and weakest, at every instruction
    // set and by the plain path, against every sum.
    void extremosDelMapa_data()
    {
        // Each row sets the star count and the seed handed to Escena; a fixed seed makes every run
        // build the same field.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("semilla");
        QTest::addRow("2") << 2 << 5;
        QTest::addRow("10") << 10 << 3;
        QTest::addRow("100") << 100 << 7;
        QTest::addRow("500") << 500 << 8;
    }

    void extremosDelMapa()
    {
        QFETCH(int, n);
        QFETCH(int, semilla);
        Escena e(n, std::uint64_t(semilla));
        // extremosPlanos works out the strongest and weakest points by the plain sums,
        // independently of MapaGravitatorio, and serves as the reference for both paths.
        const ExtremosMapa esperados = extremosPlanos(e.estrellas);
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        ExtremosMapa x;
        MapaGravitatorio(e.espacio, e.estrellas, contador, ind, Camino::Plano, &x);
        QVERIFY(iguales(x, esperados));
        // Targets that this machine cannot run are skipped, so the loop checks every instruction
        // set the machine has.
        for (const ObjetivoVector &o : objetivosVector()) {
            if (!o.disponible)
                continue;
            QVERIFY(usarObjetivoVector(o.id));
            // x is cleared before each run, so a result left by the previous target cannot pass
            // for this one.
            x = {};
            MapaGravitatorio(e.espacio, e.estrellas, contador, ind, Camino::Rapido, &x);
            QVERIFY2(iguales(x, esperados), o.nombre.c_str());
        }
    }

    void mapaEnPalabras()
    {
        Superficie s;
        TablaEstrellas t;
        // Two stars, the second at twice the first's mass, so the strongest pull must land beside
        // star 1.
        llenarTabla(t, s, {{-1000, 0, 1.99e30, 12}, {2000, 1000, 3.98e30, 9}});
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        ExtremosMapa x;
        MapaGravitatorio(s, t, contador, ind, Camino::Rapido, &x);
        // The strongest pull is at the grid point on the heavier star's
        // nearest, the weakest in the corner farthest from both.
        QCOMPARE(q(Palabras::mapaDibujado(x, t)),
                 QStringLiteral("Mapa gravitatorio dibujado. Atracción más fuerte en x 1997,5, y 1002,5 (intensidad ")
                     + q(Palabras::numero(x.sumaMayor)) + QStringLiteral("), cerca de la estrella 1; más débil en x −3127,5, y −2522,5 (intensidad ")
                     + q(Palabras::numero(x.sumaMenor)) + QStringLiteral("), cerca de la estrella 0"));
        // x still holds the two-star result here, so !x.hay also shows that a call with an empty
        // table clears an earlier result.
        TablaEstrellas vacia;
        vacia.redimensionar(0);
        MapaGravitatorio(s, vacia, contador, ind, Camino::Rapido, &x);
        QVERIFY(!x.hay);
        QCOMPARE(q(Palabras::mapaDibujado(x, vacia)), QStringLiteral("Mapa gravitatorio dibujado: sin estrellas no hay atracción"));
    }

    // How the regions share the grid, against every winner.
    void resumenDeCampos()
    {
        // Scene of 50 stars with seed 21; the next check makes sure more than one region exists,
        // so the "largest region" comparison means something.
        Escena e(50, 21);
        const ResumenCampos esperado = resumenPlano(e.estrellas);
        QVERIFY(esperado.estrellas > 1);
        // Both paths are checked against the same plain reference, so they also agree with each
        // other.
        for (Camino camino : {Camino::Plano, Camino::Rapido}) {
            IndicadorRegistro ind;
            std::int32_t contador = 0;
            ResumenCampos resumen;
            DibujarCampos(e.espacio, e.estrellas, contador, ind, camino, &resumen);
            QCOMPARE(resumen.puntos, esperado.puntos);
            QCOMPARE(resumen.estrellas, esperado.estrellas);
            QCOMPARE(resumen.mayor, esperado.mayor);
            QCOMPARE(resumen.puntosMayor, esperado.puntosMayor);
        }
        // 6426 of 12852 grid points is exactly half, so the largest region is said to cover 50 %.
        const ResumenCampos r{12852, 3, 7, 6426};
        QCOMPARE(q(Palabras::camposDibujados(r)),
                 QStringLiteral("Campos dibujados: 3 regiones; la mayor, de la estrella 7, cubre el 50 % del espacio"));
        // With zero stars and no winner (-1) the text drops the counts altogether.
        QCOMPARE(q(Palabras::camposDibujados({12852, 0, -1, 0})), QStringLiteral("Campos dibujados: sin estrellas no hay regiones"));
    }

    void descripcion()
    {
        Superficie s;
        // Scale takes the top edge before the bottom, y 250 then −250, yet the description still
        // reads y from low to high.
        s.Scale(-500, 250, 500, -250);
        // {true, false} selects the gravity map; the empty table name adds no table part; the last
        // text is appended after the sentence's full stop.
        QCOMPARE(q(descripcionEspacio(3, s.escala(), {true, false}, 42, "", "Hallado")),
                 QStringLiteral("3 estrellas; vista: x de −500 a 500, y de −250 a 250; muestra el mapa gravitatorio; "
                                "semilla 42. Hallado"));
        // Without a seed no seed part appears, and the newline in the table name is written as the
        // two characters \n, so the description stays on one line.
        QCOMPARE(q(descripcionEspacio(1, s.escala(), {false, true}, std::nullopt, "a\nb.csv")),
                 QStringLiteral("1 estrellas; vista: x de −500 a 500, y de −250 a 250; muestra los campos sobre las "
                                "estrellas; tabla «a\\nb.csv»"));
        // A table name gives "Campo de la tabla"; an empty name with a seed gives "Campo nuevo".
        QCOMPARE(q(Palabras::campoNuevo(1, std::nullopt, "t.csv")), QStringLiteral("Campo de la tabla «t.csv»: 1 estrella"));
        QCOMPARE(q(Palabras::campoNuevo(20, 7, "")), QStringLiteral("Campo nuevo: 20 estrellas, semilla 7"));
    }

    // The cursor starts on the middle pixel, steps a regions' cell (ten
    // with a long step) and never leaves the surface.
    void cursor()
    {
        CursorTeclado c;
        // The cursor starts at (208, 168), the surface's middle pixel.
        QCOMPARE(QPoint(c.columna(), c.fila()), QPoint(208, 168));
        for (int i = 0; i < 3; ++i)
            c.mover(1, 0, false);
        QCOMPARE(c.columna(), 218); // 3 × 50 world units of 15 twips a pixel
        // A long step moves ten cells of 50 units: 500 / 15 = 33.3 pixels, so 168 + 33 = 201; a
        // positive second argument moves down the rows.
        c.mover(0, 1, true);
        QCOMPARE(c.fila(), 201);
        // Twenty long steps cover about 660 pixels, more than the surface in either direction, so
        // the cursor must stop at the corners.
        for (int i = 0; i < 20; ++i)
            c.mover(-1, -1, true);
        QCOMPARE(QPoint(c.columna(), c.fila()), QPoint(0, 0));
        for (int i = 0; i < 20; ++i)
            c.mover(1, 1, true);
        QCOMPARE(QPoint(c.columna(), c.fila()), QPoint(Superficie::kAnchoPixels - 1, Superficie::kAltoPixels - 1));
    }
};

QTEST_GUILESS_MAIN(TstPalabras)
#include "tst_palabras.moc"
