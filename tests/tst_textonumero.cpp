// SPDX-License-Identifier: GPL-3.0-or-later
#include "Locales.h"
#include "TextoNumero.h"

#include <QtTest>
#include <limits>

class TstTextoNumero : public QObject
{
    Q_OBJECT

private slots:
    void doubles_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::addRow("entero") << 49999.0 << "49999";
        QTest::addRow("negativo") << -1234.0 << "-1234";
        QTest::addRow("cero") << 0.0 << "0";
        QTest::addRow("cero negativo") << -0.0 << "0";
        QTest::addRow("masa solar") << 1.99E+30 << "1.99E+30";
        QTest::addRow("15 cifras") << 999999999999999.0 << "999999999999999";
        QTest::addRow("desde 1E15") << 1E15 << "1E+15";
        QTest::addRow("redondeo sube exponente") << 999999999999999.6 << "1E+15";
        QTest::addRow("masa larga") << 123456789012345678901234567890.0 << "1.23456789012346E+29";
        QTest::addRow("negativo grande") << -4.975E+29 << "-4.975E+29";
        QTest::addRow("decimal") << 0.5 << "0.5";
        QTest::addRow("intensidad") << 132732994715648.0 << "132732994715648";
    }
    void doubles()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(QString::fromStdString(textoDouble(valor)), texto);
    }

    void singles_data()
    {
        QTest::addColumn<float>("valor");
        QTest::addColumn<QString>("texto");
        QTest::addRow("posicion") << -1251.0f << "-1251";
        QTest::addRow("borde") << 3128.0f << "3128";
        QTest::addRow("cero negativo") << -0.0f << "0";
        QTest::addRow("siete cifras") << 1234567.0f << "1234567";
        QTest::addRow("exponente") << 12345678.0f << "1.234568E+07";
        QTest::addRow("raiz de 0.5") << 0.70710677f << "0.7071068";
    }
    void singles()
    {
        QFETCH(float, valor);
        QFETCH(QString, texto);
        QCOMPARE(QString::fromStdString(textoSingle(valor)), texto);
    }

    // The same texts whatever locale the program runs under: the C library's
    // numeric formatting would write a decimal comma in all but C.
    void enCadaLocale()
    {
        LocalesDePrueba locales;
        QVERIFY2(locales.preparar(), "localedef could not make the test locales");
        const std::string antes = std::setlocale(LC_ALL, nullptr);
        for (const char *nombre : LocalesDePrueba::kNombres) {
            for (int categoria : {LC_ALL, LC_NUMERIC}) {
                std::setlocale(LC_ALL, "C");
                QVERIFY2(std::setlocale(categoria, nombre), nombre);
                QCOMPARE(textoDouble(1.99E+30), std::string("1.99E+30"));
                QCOMPARE(textoDouble(1.58037122229040E+32), std::string("1.5803712222904E+32"));
                QCOMPARE(textoDouble(6786.0), std::string("6786"));
                QCOMPARE(textoDouble(2000.0), std::string("2000"));
                QCOMPARE(textoDouble(-3000.0), std::string("-3000"));
                QCOMPARE(textoDouble(100.0), std::string("100"));
                QCOMPARE(textoDouble(0.5), std::string("0.5"));
                QCOMPARE(textoDouble(1234567.25), std::string("1234567.25"));
                QCOMPARE(textoSingle(0.70710677f), std::string("0.7071068"));
                QCOMPARE(textoSingle(12345678.0f), std::string("1.234568E+07"));
                QCOMPARE(textoSingle(-1251.0f), std::string("-1251"));
            }
        }
        std::setlocale(LC_ALL, antes.c_str());
    }

    void enteros()
    {
        QCOMPARE(textoEntero(0), std::string("0"));
        QCOMPARE(textoEntero(-32768), std::string("-32768"));
        QCOMPARE(textoEntero(499), std::string("499"));
    }
};

QTEST_APPLESS_MAIN(TstTextoNumero)
#include "tst_textonumero.moc"
