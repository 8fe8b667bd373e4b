// SPDX-License-Identifier: GPL-3.0-or-later
// The star table file: what it accepts, what it refuses (which line and
// which rule), and that a field written out reads back bit for bit.
#include "ArchivoTabla.h"
#include "Fijos.h"

#include <QtTest>

class TstTabla : public QObject
{
    Q_OBJECT

private slots:
    // For 1, 10 and 500 stars, a field is written, read back, rebuilt into a fresh table and drawn
    // on a fresh surface. Each field is then compared with the original.
    void idaYVuelta()
    {
        for (int n : {1, 10, 500}) {
            // The seed depends on n, so each size gets a different field.
            Escena e(n, std::uint64_t(n) + 40);
            const QByteArray texto = QByteArray::fromStdString(escribirTabla(e.estrellas));
            std::vector<DatosEstrella> leidas;
            ErrorTabla error;
            QVERIFY2(leerTabla(texto.toStdString(), leidas, error), error.motivo.c_str());
            QCOMPARE(int(leidas.size()), n);
            Superficie otra;
            TablaEstrellas copia;
            copia.redimensionar(n);
            std::vector<std::string> lista;
            Herramienta::Reiniciar(otra, copia, leidas, lista);
            for (int k = 0; k < n; ++k) {
                const DatosEstrella a = e.estrellas[k].datos(), b = copia[k].datos();
                QCOMPARE(b.posicionX, a.posicionX);
                QCOMPARE(b.posicionY, a.posicionY);
                // Masses are compared byte for byte, so values that compare equal but differ in
                // bits, such as 0 and −0, would fail.
                QVERIFY(std::memcmp(&a.masa, &b.masa, sizeof a.masa) == 0);
                QCOMPARE(b.color, a.color);
                QCOMPARE(b.velocidad, a.velocidad);
            }
            // Writing the rebuilt table gives the same text again, so writing and reading lose
            // nothing.
            QCOMPARE(QByteArray::fromStdString(escribirTabla(copia)), texto);
            QCOMPARE(otra.Image(), e.espacio.Image()); // the same field, drawn the same
            QCOMPARE(lista.size(), n);
        }
    }

    void aceptadas_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("estrellas");
        QTest::addColumn<double>("velocidad0");
        // The values sit at the accepted limits: x = −3128, y = 2528 and the smallest mass. A
        // table without a velocity column reads velocity as 0.
        QTest::addRow("cuatro columnas") << QByteArray("posicionX,posicionY,masa,color\n-3128,2528,4.975E+29,0\n")
                                         << 1 << 0.0;
        // 1.98999e32 is just under the mass cap and 49999 is the largest velocity.
        QTest::addRow("con velocidad") << QByteArray("posicionX,posicionY,masa,color,velocidad\n"
                                                     "3128,-2528,1.98999e32,15,49999\n0,0,1e31,7,0\n")
                                       << 2 << 49999.0;
        // Lines starting with # and blank lines are skipped, spaces around names and values are
        // trimmed, and CRLF endings are accepted.
        QTest::addRow("comentarios, blancos y CRLF")
            << QByteArray("# una binaria\r\n\r\n posicionX , posicionY,masa,color\r\n# a\r\n-100, 0 ,2e31,9\r\n"
                          "100,0,2e31,12\r\n")
            << 2 << 0.0;
        // A leading UTF-8 byte order mark is ignored before the header.
        QTest::addRow("marca de orden") << QByteArray("\xEF\xBB\xBFposicionX,posicionY,masa,color\n1,2,1e30,3\n")
                                        << 1 << 0.0;
    }
    void aceptadas()
    {
        QFETCH(QByteArray, texto);
        QFETCH(int, estrellas);
        QFETCH(double, velocidad0);
        std::vector<DatosEstrella> leidas;
        ErrorTabla error;
        QVERIFY2(leerTabla(texto.toStdString(), leidas, error), error.motivo.c_str());
        QCOMPARE(int(leidas.size()), estrellas);
        // Every accepted row has at least one star, so leidas[0] exists.
        QCOMPARE(leidas[0].velocidad, velocidad0);
    }

    // Every refusal names the line, the column by its header as written,
    // and what was expected.
    void rechazadas_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("linea");
        QTest::addColumn<QString>("motivo");
        const QByteArray cab = "posicionX,posicionY,masa,color\n";
        QTest::addRow("vacia") << QByteArray() << 0 << "falta la cabecera";
        QTest::addRow("sin estrellas") << cab << 0 << "la tabla no tiene ninguna estrella";
        QTest::addRow("cabecera ajena") << QByteArray("x,y,m,c\n1,2,1e31,3\n") << 1
                                        << "línea 1: la cabecera no se entiende: la columna 1 es «x» y debería ser "
                                           "«posicionX» (el separador encontrado es «,»";
        // «posiciónX» and «Posición Y» pass, so header names are matched regardless of accents,
        // case and spaces. Row 420 relies on the same rule.
        QTest::addRow("cabecera con punto y coma") << QByteArray("posiciónX;Posición Y;peso;color\n") << 1
                                                   << "la columna 3 es «peso» y debería ser «masa» (el separador "
                                                      "encontrado es «;»";
        QTest::addRow("cabecera corta") << QByteArray("posicionX\tposicionY\tmasa\n") << 1
                                        << "la cabecera tiene 3 columnas separadas por el tabulador";
        QTest::addRow("x fuera") << cab + "3129,0,1e31,3\n" << 2
                                 << "línea 2, columna «posicionX»: se esperaba un número entero de -3128 a 3128 y "
                                    "hay «3129»";
        QTest::addRow("x no entera") << cab + "1.5,0,1e31,3\n" << 2 << "columna «posicionX»";
        QTest::addRow("y fuera") << QByteArray("Posición X;Posición Y;Masa;Color\n0;-2529;1e31;3\n") << 2
                                 << "columna «Posición Y»: se esperaba un número entero de -2528 a 2528 y hay «-2529»";
        QTest::addRow("masa pequeña") << cab + "0,0,4.974E+29,3\n" << 2 << "columna «masa»: se esperaba";
        // The upper mass bound is exclusive: 1.99E+32 itself is refused.
        QTest::addRow("masa tope") << cab + "0,0,1.99E+32,3\n" << 2 << "menor que 1.99E+32 y hay «1.99E+32»";
        QTest::addRow("color 16") << cab + "0,0,1e31,16\n" << 2 << "columna «color»: se esperaba un número entero "
                                                                   "de 0 a 15 y hay «16»";
        QTest::addRow("color negativo") << cab + "0,0,1e31,-1\n" << 2 << "columna «color»";
        QTest::addRow("velocidad") << QByteArray("posicionX,posicionY,masa,color,velocidad\n0,0,1e31,1,50000\n")
                                   << 2 << "columna «velocidad»: se esperaba un número entero de 0 a 49999";
        // Quotes let a comma sit inside a value, but a decimal comma is still refused when commas
        // separate values.
        QTest::addRow("coma decimal entre comas") << cab + "0,0,\"1,5e31\",1\n" << 2
                                                  << "«1,5e31» no es un número; se esperaba un número entero desde "
                                                     "4.975E+29 y menor que 1.99E+32 (con comas entre valores, los "
                                                     "decimales van con punto)";
        QTest::addRow("texto") << cab + "# bien\n0,0,mucho,1\n" << 3
                               << "línea 3, columna «masa»: «mucho» no es un número";
        // A message box breaks the line at U+2028 as at a line feed.
        QTest::addRow("separador de línea") << cab + "0,0,1\u20282e31,3\n" << 2
                                            << "«1\\u20282e31» no es un número";
        QTest::addRow("infinito") << cab + "0,0,inf,1\n" << 2 << "no es un número";
        QTest::addRow("faltan") << QByteArray("posicionX;posicionY;masa;color\n0;0;1e31\n") << 2
                                << "se esperaban 4 valores separados por «;» y hay 3";
        QTest::addRow("comillas sin cerrar") << cab + "0,0,1e31,1\n\"0,0,1e31,1\n0,0,1e31,1\n" << 3
                                             << "unas comillas abiertas en esta línea no se cierran";
        QByteArray muchas = cab;
        for (int i = 0; i < 501; ++i)
            muchas += "0,0,1e31,1\n";
        QTest::addRow("501 estrellas") << muchas << 502 << "como mucho 500";
    }
    void rechazadas()
    {
        QFETCH(QByteArray, texto);
        QFETCH(int, linea);
        QFETCH(QString, motivo);
        std::vector<DatosEstrella> leidas;
        ErrorTabla error;
        QVERIFY(!leerTabla(texto.toStdString(), leidas, error));
        QCOMPARE(error.linea, linea);
        const QString dicho = QString::fromStdString(textoErrorTabla(error));
        QVERIFY2(dicho.contains(motivo), qPrintable(dicho));
        // No line feed, line separator or paragraph separator may appear, so the message shows as
        // one line.
        QCOMPARE(dicho.count(QLatin1Char('\n')), 0);
        QCOMPARE(dicho.count(QChar::LineSeparator) + dicho.count(QChar::ParagraphSeparator), 0);
        // A refused table yields no stars at all, not the rows read before the error.
        QVERIFY(leidas.empty());
    }
};

QTEST_MAIN(TstTabla)
#include "tst_tabla.moc"
