// SPDX-License-Identifier: GPL-3.0-or-later
// The progress report: values, percentage texts and the counter.
#include "ErrorEjecucion.h"
#include "Progreso.h"
#include "Registro.h"
#include "TextoNumero.h"
#include "Traduccion.h"

#include <QtTest>
#include <cmath>
#include <random>


class TstProgreso : public QObject
{
    Q_OBJECT

private slots:
    void porcentajes_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QString>("texto");
        // Percent is Int(valor * 100 / maximo + 1), so value 0 already reads 1%.
        QTest::addRow("primero mapa") << 0 << 50953 << "Realizado: 1%";
        QTest::addRow("primero campos") << 0 << 12852 << "Realizado: 1%";
        // 509 * 100 / 50953 = 0.9990, plus 1 gives 1.999, so 1%; 510 gives 1.0009 + 1, so 2%.
        QTest::addRow("509") << 509 << 50953 << "Realizado: 1%";
        QTest::addRow("510") << 510 << 50953 << "Realizado: 2%";
        QTest::addRow("ultimo mapa") << 50952 << 50953 << "Realizado: 100%";
        QTest::addRow("ultimo campos") << 12851 << 12852 << "Realizado: 100%";
        // 21474836 * 100 = 2147483600 still fits an int32, and 100 + 1 gives 101%.
        QTest::addRow("tope") << 21474836 << 21474836 << "Realizado: 101%";
    }

    void porcentajes()
    {
        QFETCH(int, valor);
        QFETCH(int, maximo);
        QFETCH(QString, texto);
        IndicadorRegistro ind;
        // The counter equals the value here, which is the only case in which Progreso writes the
        // text and moves the counter on by one.
        std::int32_t contador = valor;
        Progreso(0, maximo, valor, contador, ind);
        QCOMPARE(ind.texto, texto);
        QCOMPARE(contador, valor + 1);
        QCOMPARE(ind.min, 0.0f);
        QCOMPARE(ind.max, float(maximo));
        QCOMPARE(ind.valor, float(valor));
        QCOMPARE(ind.refrescos, 1);
        // The display is refreshed before the new text is set.
        QVERIFY(ind.refrescoAntesDeTexto);
    }

    // The text follows Int(valor * 100 / maximo + 1) worked in doubles, for
    // values and maxima of either sign and of every size.
    void porcentajeComoEnDobles()
    {
        // Fixed seed, so the 200000 random cases are the same on every run.
        std::mt19937 motor(11);
        auto texto = [](std::int32_t valor, std::int32_t maximo) {
            // valor * 100 is done in int32; the values below stay within ±21474836, so the product
            // fits.
            const double p = std::floor(double(valor * 100) / double(maximo) + 1);
            return "Realizado: " + textoDouble(p) + '%';
        };
        for (int i = 0; i < 200000; ++i) {
            // Shifting by 0 to 30 bits spreads the maxima over every size, and the random sign
            // covers negative maxima.
            const int escala = int(motor() % 31);
            std::int32_t maximo = std::int32_t(motor() >> escala) * (motor() % 2 ? 1 : -1);
            // A zero maximum is left out of this comparison; Progreso refuses it, as
            // progresoFueraDeRango shows.
            if (maximo == 0)
                maximo = 1;
            // 42949673 values offset by 21474836 give exactly −21474836 to 21474836, the widest
            // range whose product by 100 fits an int32.
            const std::int32_t valor = std::int32_t(motor() % 42949673) - 21474836;
            QCOMPARE(textoProgreso(valor, maximo), texto(valor, maximo));
        }
        // Edge maxima include 1, −1 and both int32 ends, crossed with values at the overflow edge
        // and at the text changes.
        for (std::int32_t maximo : {1, -1, 3, 7, 50953, 12852, 2147483647, -2147483647 - 1})
            for (std::int32_t valor : {0, 1, -1, 21474836, -21474836, 509, 510, 50952})
                QCOMPARE(textoProgreso(valor, maximo), texto(valor, maximo));
        // One by one, as a run reports, up and down, past either end.
        for (std::int32_t maximo : {7, -7, 100, -100, 101, -101, 12852, -12852, 50953, -50953}) {
            // Each sweep runs 200 past either end of the maximum, in both signs, as a run counting
            // up or down would report.
            const std::int32_t hasta = std::abs(maximo) + 200;
            for (int sentido : {1, -1})
                for (std::int32_t i = -hasta; i <= hasta; ++i)
                    QCOMPARE(textoProgreso(sentido * i, maximo), texto(sentido * i, maximo));
        }
    }

    // A run of reports handed on at once leaves the display, the counter
    // and the error as the reports one by one: runs that write every text,
    // runs the counter does not meet, and runs that fail half-way.
    void seguidosComoUnoAUno_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("contador");
        QTest::addColumn<int>("maximo");
        // Rows cover whole runs, a run that crosses the 509→510 text change, an empty run,
        // counters behind and ahead of the run, an int32 overflow at 21474837 mid-run, and zero or
        // negative maxima.
        QTest::addRow("primera columna") << 0 << 203 << 0 << 50953;
        QTest::addRow("pasado un cambio de texto") << 500 << 520 << 500 << 50953;
        QTest::addRow("última columna") << 50750 << 50953 << 50750 << 50953;
        QTest::addRow("vacía") << 7 << 7 << 7 << 50953;
        QTest::addRow("contador por detrás") << 3 << 10 << 7 << 50953;
        QTest::addRow("contador por delante") << 3 << 10 << 1 << 50953;
        QTest::addRow("desbordamiento a mitad") << 21474830 << 21474840 << 21474830 << 50953;
        QTest::addRow("máximo 0") << 0 << 5 << 0 << 0;
        QTest::addRow("máximo negativo") << -20 << 20 << -20 << -7;
    }

    void seguidosComoUnoAUno()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, contador);
        QFETCH(int, maximo);
        IndicadorRegistro uno, seguido;
        std::int32_t c1 = contador, c2 = contador;
        // Returns the error's type when the call throws ErrorEjecucion and −1 when it runs
        // through, so both paths can be compared even when they fail.
        auto fallo = [](const auto &f) {
            try {
                f();
            } catch (const ErrorEjecucion &e) {
                return int(e.tipo());
            }
            return -1;
        };
        const int e1 = fallo([&] {
            for (std::int32_t v = desde; v < hasta; ++v)
                Progreso(0, maximo, v, c1, uno);
        });
        const int e2 = fallo([&] { ProgresoSeguido(0, maximo, desde, hasta, c2, seguido); });
        // The same error must come from both, and, for runs that fail half-way, the same state up
        // to the failing report.
        QCOMPARE(e2, e1);
        QCOMPARE(c2, c1);
        QCOMPARE(seguido.min, uno.min);
        QCOMPARE(seguido.max, uno.max);
        QCOMPARE(seguido.valor, uno.valor);
        QCOMPARE(seguido.valores, uno.valores);
        QCOMPARE(seguido.textos, uno.textos);
        QCOMPARE(seguido.refrescos, uno.refrescos);
        QCOMPARE(seguido.distintos, uno.distintos);
        QVERIFY(seguido.refrescoAntesDeTexto);
    }

    void contadorDistintoNoEscribe()
    {
        IndicadorRegistro ind;
        std::int32_t contador = 7;
        // Counter 7 against value 3: the shown value still moves to 3, but no text is written,
        // nothing is refreshed and the counter is left alone.
        Progreso(0, 50953, 3, contador, ind);
        QCOMPARE(contador, 7);
        QCOMPARE(ind.textos, 0);
        QCOMPARE(ind.refrescos, 0);
        QCOMPARE(ind.valor, 3.0f);
    }

    void progresoFueraDeRango()
    {
        IndicadorRegistro ind;
        std::int32_t contador = 21474837;
        try {
            // 21474837 * 100 = 2147483700 passes the int32 maximum of 2147483647, so Progreso
            // throws Desbordamiento.
            Progreso(0, 50953, 21474837, contador, ind);
            QFAIL("no error");
        } catch (const ErrorEjecucion &e) {
            QCOMPARE(e.tipo(), ErrorEjecucion::Desbordamiento);
        }
        contador = 0;
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, Progreso(0, 0, 0, contador, ind));
        contador = 0;
        // The assignment runs before the call, so the counter matches the value; −21474837 * 100 =
        // −2147483700 is below the int32 minimum.
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, Progreso(0, 50953, -21474837, contador = -21474837, ind));
    }

    // The percentage's words follow a language installed between two
    // reports of the same value.
    void textoEnLaLenguaInstalada()
    {
        QCOMPARE(textoProgreso(0, 100), std::string("Realizado: 1%"));
        // The translator gives a translation only for the progress pattern and an empty string for
        // anything else.
        fijarTraductor([](const char *, const char *texto) {
            return std::string(texto) == "Realizado: %1%" ? std::string("Done: %1%") : std::string();
        });
        // Value 0 again, after the install, gives the new words, so no earlier text is reused.
        QCOMPARE(textoProgreso(0, 100), std::string("Done: 1%"));
        QCOMPARE(textoProgreso(1, 100), std::string("Done: 2%"));
        // nullptr removes the translator, and the Spanish source text returns.
        fijarTraductor(nullptr);
        QCOMPARE(textoProgreso(1, 100), std::string("Realizado: 2%"));
    }
};

QTEST_APPLESS_MAIN(TstProgreso)
#include "tst_progreso.moc"
