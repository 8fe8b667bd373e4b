// SPDX-License-Identifier: GPL-3.0-or-later
#include "Locales.h"
#include "NumeroC.h"
#include "TextoNumero.h"

#include <QtTest>
#include <cstring>
#include <limits>
#include <random>

// Tests the number-to-text functions against fixed texts: doubles keep at most 15 significant
// digits, singles at most 7, and a value switches to mantissa-and-exponent form once it needs
// more. enCadaLocale repeats the checks under each test locale, whole or numeric-only, so a
// locale's decimal comma can never leak in. sinToChars holds numeroC_conC's C-library path to the
// default path, text for text and bit for bit when read back, over fixed, random and malformed
// inputs. Each locale-changing test saves the locale first and restores it at the end.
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
        // 1.99E+30 needs only three significant digits, but its size alone puts it past the
        // plain-form limit, so it is written with an exponent.
        QTest::addRow("masa solar") << 1.99E+30 << "1.99E+30";
        QTest::addRow("15 cifras") << 999999999999999.0 << "999999999999999";
        QTest::addRow("desde 1E15") << 1E15 << "1E+15";
        // Rounded to 15 significant digits this becomes 1000000000000000, which reaches 1E15, so
        // the text is "1E+15" and not a 16-digit integer.
        QTest::addRow("redondeo sube exponente") << 999999999999999.6 << "1E+15";
        // The 30-digit value keeps 15 significant digits, 1.23456789012345|6…, and the dropped 6
        // rounds the last kept 5 up to 6, giving 1.23456789012346.
        QTest::addRow("masa larga") << 123456789012345678901234567890.0 << "1.23456789012346E+29";
        QTest::addRow("negativo grande") << -4.975E+29 << "-4.975E+29";
        QTest::addRow("decimal") << 0.5 << "0.5";
        QTest::addRow("intensidad") << 132732994715648.0 << "132732994715648";
    }
    void doubles()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        // The std::string result is turned into a QString so that a failing QCOMPARE prints both
        // texts.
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
        // 12345678 has eight digits, one more than a single keeps, so it becomes 1.234568 (the 78
        // rounds the 7 up) with a two-digit exponent, E+07; 1234567 above fits in seven digits and
        // stays plain.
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
        // setlocale's returned string is copied, because later setlocale calls may overwrite the
        // storage it points to.
        const std::string antes = std::setlocale(LC_ALL, nullptr);
        for (const char *nombre : LocalesDePrueba::kNombres) {
            for (int categoria : {LC_ALL, LC_NUMERIC}) {
                // Resetting to "C" before each pass means the LC_NUMERIC pass starts from C and
                // inherits nothing from the previous LC_ALL pass.
                std::setlocale(LC_ALL, "C");
                QVERIFY2(std::setlocale(categoria, nombre), nombre);
                QCOMPARE(textoDouble(1.99E+30), std::string("1.99E+30"));
                // The input's trailing zero is dropped: 1.58037122229040 is written as
                // 1.5803712222904.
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

    // The browser's library has no to_chars for doubles; the C library's
    // formatting takes its place there and must give the same texts, and
    // read the same texts back.
    void sinToChars()
    {
        const std::string antes = std::setlocale(LC_ALL, nullptr);
        // Under "C" the C library writes a decimal point, so both paths can be compared on equal
        // terms.
        std::setlocale(LC_ALL, "C");
        // The fixed seed makes the random values the same on every run.
        std::mt19937_64 azar(17);
        std::vector<double> valores = {0.0, -0.0, 1.0, -1.0, 0.5, 100000.0, 1e15, 1e16, 123456789012.0,
                                       1.99E+30, 4.975E+29, 1.9899999999999998E+32, 5e-324, 1e-5, 0.0001,
                                       std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(), 3128.0, -2528.0, 49999.0};
        for (int i = 0; i < 20000; ++i) {
            double v;
            const std::uint64_t bits = azar();
            // Random 64-bit patterns are reused as doubles, so every exponent and subnormal range
            // gets exercised; patterns that make infinities or NaNs are skipped.
            std::memcpy(&v, &bits, sizeof v);
            if (std::isfinite(v))
                valores.push_back(v);
            // Whole numbers from -10000000 to 9999999; every third one is scaled by 1e23, giving
            // large values with few significant digits.
            valores.push_back(double(std::int64_t(azar() % 20000000) - 10000000) * (i % 3 == 0 ? 1e23 : 1));
            // A number of thousandths-like fractions (k/997) rounded to float and widened back, so
            // float rounding is tested through the double path as well.
            valores.push_back(double(float(double(azar() % 1000000) / 997)));
        }
        for (double v : valores) {
            QCOMPARE(numeroC_conC::textoExacto(v), textoExacto(v));
            for (int d : {0, 6, 14})
                QCOMPARE(numeroC_conC::textoCientifico(v, d), textoCientifico(v, d));
            // Fixed notation is compared only below 1e20, and the float cast only below 3e38,
            // which keeps the cast within float's finite range.
            if (std::fabs(v) < 1e20)
                QCOMPARE(numeroC_conC::textoFijo(v, 3), textoFijo(v, 3));
            if (std::fabs(v) < 3e38)
                QCOMPARE(numeroC_conC::textoExacto(float(v)), textoExacto(float(v)));
            // a and b start at different values, so equal bits after reading prove that both
            // readers stored the same result, down to the sign of zero.
            double a = 1, b = 2;
            const std::string t = textoExacto(v);
            QCOMPARE(numeroC_conC::leerDouble(t, a), leerDouble(t, b));
            QVERIFY(std::memcmp(&a, &b, sizeof a) == 0);
        }
        // Each text is malformed or a border case; both readers must agree on whether it is
        // accepted.
        for (const char *t : {"", "-", "+1", " 1", "1 ", "0x10", "1e", "1e+", ".5", "5.", "-.5e-3", "inf",
                              "-Infinity", "nan", "1,5", "--1", "1e400", "1e-400", "2e-320", "1.5f", "e5", "00012"}) {
            double a = 7, b = 7;
            const bool ca = numeroC_conC::leerDouble(t, a), cb = leerDouble(t, b);
            QVERIFY2(ca == cb, t);
            // Accepted values are compared only when not NaN, because NaN never equals itself.
            if (ca && !std::isnan(a))
                QVERIFY2(a == b, t);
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
