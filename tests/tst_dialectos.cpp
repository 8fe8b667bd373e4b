// SPDX-License-Identifier: GPL-3.0-or-later
// Tables as spreadsheets write them, in the languages a class speaks: each
// dialect reads back to the very stars of the canonical table.
#include "ArchivoTabla.h"

#include <QtTest>
#include <cstring>

namespace {

// Two stars and a third with the largest values, as the program writes them.
const char *const kCanonica = "posicionX,posicionY,masa,color,velocidad\n"
                              "-1250,413,8.53E+30,10,25000\n"
                              "3128,-2528,1.99E+30,0,0\n"
                              "0,2000,1.98999E+32,15,49999\n";

QByteArray utf16le(const QString &s)
{
    QByteArray b("\xFF\xFE", 2);
    for (QChar c : s) {
        b += char(c.unicode() & 0xFF);
        b += char(c.unicode() >> 8);
    }
    return b;
}

} // namespace

class TstDialectos : public QObject
{
    Q_OBJECT

private slots:
    void comoLaCanonica_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addRow("canónica") << QByteArray(kCanonica);
        QTest::addRow("hoja española (LibreOffice): punto y coma, coma decimal, acentos, CRLF, marca de orden")
            << QByteArray("\xEF\xBB\xBFposiciónX;posiciónY;masa;color;velocidad\r\n"
                          "-1250;413;8,53E+30;10;25000\r\n3128;-2528;1,99E+30;0;0\r\n0;2000;1,98999E+32;15;49999\r\n");
        QTest::addRow("hoja española (Excel, Windows-1252), celdas entre comillas")
            << QByteArray("\"Posici\xF3n X\";\"Posici\xF3n Y\";\"Masa\";\"Color\";\"Velocidad\"\r\n"
                          "\"-1250\";\"413\";\"8,53E+30\";\"10\";\"25000\"\r\n"
                          "3128;-2528;\"1,99E+30\";0;0\r\n0;2000;1,98999E+32;15;49999\r\n");
        QTest::addRow("hoja inglesa (Excel): comas, comillas, CRLF")
            << QByteArray("\"posicionX\",\"posicionY\",\"masa\",\"color\",\"velocidad\"\r\n"
                          "-1250,413,\"8.53E+30\",10,25000\r\n3128,-2528,1.99E+30,0,0\r\n"
                          "0,2000,1.98999E+32,15,49999\r\n");
        QTest::addRow("hoja alemana: punto y coma, coma decimal, punto de miles")
            << QByteArray("PosicionX;PosicionY;Masa;Color;Velocidad\n"
                          "-1.250;413;8,53E+30;10;25.000\n3.128;-2.528;1,99E+30;0;0\n"
                          "0;2.000;198.999.000.000.000.000.000.000.000.000.000;15;49.999\n");
        QTest::addRow("texto Unicode de Excel: UTF-16, tabuladores")
            << utf16le(QStringLiteral("posiciónX\tposiciónY\tmasa\tcolor\tvelocidad\r\n"
                                      "-1250\t413\t8,53E+30\t10\t25000\r\n3128\t-2528\t1,99E+30\t0\t0\r\n"
                                      "0\t2000\t1,98999E+32\t15\t49999\r\n"));
        QTest::addRow("cabeceras en mayúsculas con blancos, filas y columnas vacías al final")
            << QByteArray("# exportada a mano\n POSICIÓN X ;POSICIÓN Y; MASA ;COLOR;VELOCIDAD;;\n"
                          "-1250;413;8,53e30;10;25000;;\n;;;;;;\n3128;-2528;1,99e30;+0;0;;\n"
                          "0;2000;1,98999e32;15;49999\n;;;;\n");
        // The header alone says the separator: lines that end in a lone CR,
        // a comment before it with other separators, a quoted cell that
        // holds one.
        QTest::addRow("hoja antigua de Mac: CR, un comentario con punto y coma")
            << QByteArray("# exportada; a mano\rposicionX,posicionY,masa,color,velocidad\r-1250,413,8.53E+30,10,25000\r"
                          "3128,-2528,1.99E+30,0,0\r0,2000,1.98999E+32,15,49999\r");
        QTest::addRow("punto y coma, una celda entre comillas que acaba en coma")
            << QByteArray("posicionX;posicionY;masa;color;velocidad\n-1250;413;8,53E+30;10;\"25000,\"\n"
                          "3128;-2528;1,99E+30;0;0\n0;2000;1,98999E+32;15;49999\n");
        QTest::addRow("comillas dobladas en un comentario y cifras enteras")
            << QByteArray("# un \"comentario\" con ; y ,\nposicionX,posicionY,masa,color,velocidad\n"
                          "\"-1250\",\"413\",\"8530000000000000000000000000000\",10,25000\n"
                          "3128,-2528,1990000000000000000000000000000,0,0\n0,2000,1.98999E+32,15,49999\n");
    }
    void comoLaCanonica()
    {
        QFETCH(QByteArray, texto);
        std::vector<DatosEstrella> esperadas, leidas;
        ErrorTabla error;
        QVERIFY(leerTabla(kCanonica, esperadas, error));
        QVERIFY2(leerTabla(texto.toStdString(), leidas, error), textoErrorTabla(error).c_str());
        QCOMPARE(leidas.size(), esperadas.size());
        for (std::size_t k = 0; k < leidas.size(); ++k) {
            QCOMPARE(leidas[k].posicionX, esperadas[k].posicionX);
            QCOMPARE(leidas[k].posicionY, esperadas[k].posicionY);
            QVERIFY(std::memcmp(&leidas[k].masa, &esperadas[k].masa, sizeof(double)) == 0);
            QCOMPARE(leidas[k].color, esperadas[k].color);
            QCOMPARE(leidas[k].velocidad, esperadas[k].velocidad);
        }
    }

    // The decimal comma only where the comma does not separate values, and a
    // dot as a grouping only without an exponent.
    void numerosAmbiguos()
    {
        std::vector<DatosEstrella> e;
        ErrorTabla error;
        QVERIFY(leerTabla("posicionX;posicionY;masa;color\n1.500;0;4.975E+29;1\n", e, error));
        QCOMPARE(e[0].posicionX, 1500.0); // a grouping in a semicolon table
        QCOMPARE(e[0].masa, 4.975E+29);    // a mantissa
        QVERIFY(!leerTabla("posicionX;posicionY;masa;color\n1,5;0;1e31;1\n", e, error)); // 1.5 is no position
        QVERIFY(textoErrorTabla(error).find("columna «posicionX»") != std::string::npos);
        QVERIFY(!leerTabla("posicionX;posicionY;masa;color\n1.2,5;0;1e31;1\n", e, error));
        QVERIFY(textoErrorTabla(error).find("«1.2,5» no es un número") != std::string::npos);
        // A grouping has one to three digits before its first dot: ".500" is
        // half a unit, not 500.
        for (const char *x : {".500", "-.500", "+.500"}) {
            QVERIFY(!leerTabla(std::string("posicionX;posicionY;masa;color\n") + x + ";0;1e31;1\n", e, error));
            QVERIFY2(textoErrorTabla(error).find(std::string("de -3128 a 3128 y hay «") + x + "»") != std::string::npos,
                     textoErrorTabla(error).c_str());
        }
    }
};

QTEST_APPLESS_MAIN(TstDialectos)
#include "tst_dialectos.moc"
