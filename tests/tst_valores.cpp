// SPDX-License-Identifier: GPL-3.0-or-later
// The field's numbers for plotting elsewhere: exactly the sums, levels and
// winners the pictures are made from (held to the plain path bit for bit
// and to the map's pixels), written as CSV that reads back to the same bits
// and as a NumPy array that numpy.load reads; the shipped example fields.
#include "ArchivoTabla.h"
#include "DibujarCampos.h"
#include "Ejemplos.h"
#include "Fijos.h"
#include "MapaGravitatorio.h"
#include "Progreso.h"
#include "Valores.h"

#include <QtTest>
#include <cstring>

using Herramienta::kPuntosCampos;
using Herramienta::kPuntosMapa;

namespace {

// The CSV's rows as numbers: each row's cells read by strtof.
std::vector<std::vector<float>> filasCsv(const std::string &csv, std::string &cabecera)
{
    std::vector<std::vector<float>> filas;
    std::size_t i = csv.find('\n');
    cabecera = csv.substr(0, i);
    for (++i; i < csv.size();) {
        const std::size_t fin = csv.find('\n', i);
        std::vector<float> fila;
        std::size_t a = i;
        while (a < fin) {
            std::size_t b = std::min(csv.find(',', a), fin);
            fila.push_back(std::strtof(csv.substr(a, b - a).c_str(), nullptr));
            a = b + 1;
        }
        filas.push_back(fila);
        i = fin + 1;
    }
    return filas;
}

bool mismosBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TstValores : public QObject
{
    Q_OBJECT

private slots:
    // The map's values against the plain sums, and its greys against the
    // picture the map paints of the same field.
    void mapaComoElPlanoYElDibujo_data()
    {
        QTest::addColumn<int>("estrellas");
        QTest::addColumn<int>("semilla");
        QTest::addRow("10") << 10 << 4;
        QTest::addRow("100") << 100 << 77;
        QTest::addRow("500") << 500 << 2026;
    }
    void mapaComoElPlanoYElDibujo()
    {
        QFETCH(int, estrellas);
        QFETCH(int, semilla);
        Escena e(estrellas, std::uint64_t(semilla));
        const ValoresMapa v = valoresMapa(e.estrellas);
        std::vector<float> plano(v.tirones.size());
        sumas(Camino::Plano, v.rejilla, leerAstros(e.estrellas), plano.data());
        QVERIFY(std::memcmp(plano.data(), v.tirones.data(), plano.size() * sizeof(float)) == 0);
        IndicadorMudo mudo;
        std::int32_t contador = 0;
        Herramienta::MapaGravitatorio(e.espacio, e.estrellas, contador, mudo);
        for (int c = 0, i = 0; c < v.rejilla.columnas(); ++c)
            for (int f = 0; f < v.rejilla.filas(); ++f, ++i) {
                const QPoint p = enPixel(e.espacio, v.rejilla.xs[c], v.rejilla.ys[f]);
                if (!e.espacio.Image().contiene(p.x(), p.y()))
                    continue;
                const int g = v.grises[std::size_t(i)];
                QCOMPARE(pixel(e.espacio, p.x(), p.y()), Color(g << 16 | g << 8 | g));
            }
    }

    void camposComoElPlano()
    {
        Escena e(100, 5);
        const ValoresCampos v = valoresCampos(e.estrellas);
        std::vector<std::int32_t> plano(v.estrellas.size());
        ganadores(Camino::Plano, v.rejilla, leerAstros(e.estrellas), plano.data());
        QVERIFY(plano == v.estrellas);
    }

    // The CSV reads back to the very bits, in the grid's storage order.
    void csvLeidoDeVuelta()
    {
        Escena e(25, 9);
        const ValoresMapa v = valoresMapa(e.estrellas);
        std::string cabecera;
        const auto filas = filasCsv(csvValores(v), cabecera);
        QCOMPARE(cabecera, std::string("x,y,tiron,gris"));
        QCOMPARE(filas.size(), v.tirones.size());
        for (int c = 0, i = 0; c < v.rejilla.columnas(); ++c)
            for (int f = 0; f < v.rejilla.filas(); ++f, ++i) {
                const std::vector<float> &fila = filas[std::size_t(i)];
                QVERIFY(mismosBits(fila[0], v.rejilla.xs[c]) && mismosBits(fila[1], v.rejilla.ys[f]));
                QVERIFY(mismosBits(fila[2], v.tirones[std::size_t(i)]));
                QCOMPARE(int(fila[3]), int(v.grises[std::size_t(i)]));
            }
        const auto campos = filasCsv(csvValores(valoresCampos(e.estrellas)), cabecera);
        QCOMPARE(cabecera, std::string("x,y,estrella"));
        QCOMPARE(int(campos.size()), kPuntosCampos);
    }

    // numpy.load reads both arrays, field names and values, as the CSV has them.
    void numpyLosLee()
    {
        Escena e(50, 12);
        QTemporaryDir dir;
        const ValoresMapa m = valoresMapa(e.estrellas);
        const ValoresCampos c = valoresCampos(e.estrellas);
        for (const auto &[nombre, datos] : {std::pair<const char *, std::string>{"m.npy", npyValores(m)},
                                            {"m.csv", csvValores(m)}, {"c.npy", npyValores(c)},
                                            {"c.csv", csvValores(c)}}) {
            QFile f(dir.filePath(nombre));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(datos.data(), qint64(datos.size()));
        }
        const char *programa = R"(
import numpy, sys
d = sys.argv[1]
m = numpy.load(d + '/m.npy')
c = numpy.load(d + '/c.npy')
assert m.dtype.names == ('x', 'y', 'tiron', 'gris'), m.dtype
assert c.dtype.names == ('x', 'y', 'estrella'), c.dtype
mc = numpy.genfromtxt(d + '/m.csv', delimiter=',', names=True, dtype='f4,f4,f4,u1')
cc = numpy.genfromtxt(d + '/c.csv', delimiter=',', names=True, dtype='f4,f4,i2')
for n in m.dtype.names:
    assert (m[n] == mc[n]).all(), n
for n in c.dtype.names:
    assert (c[n] == cc[n]).all(), n
print(len(m), len(c), m['tiron'].max(), c['estrella'].max())
)";
        QProcess p;
        p.start("/usr/bin/python3", {"-c", QString::fromLatin1(programa), dir.path()});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        const QStringList dicho = QString::fromLatin1(p.readAllStandardOutput()).split(' ');
        QCOMPARE(dicho.value(0).toInt(), kPuntosMapa);
        QCOMPARE(dicho.value(1).toInt(), kPuntosCampos);
    }

    // Every shipped field reads as a table and draws, and is the file that
    // is installed.
    void ejemplos()
    {
        QCOMPARE(int(::ejemplos().size()), 5);
        for (const Ejemplo &ej : ::ejemplos()) {
            const QString nombre = QString::fromStdString(std::string(ej.nombre));
            std::vector<DatosEstrella> datos;
            ErrorTabla error;
            QVERIFY2(leerTabla(ej.tabla, datos, error), qPrintable(nombre));
            QFile archivo(QStringLiteral(VELMORA_EJEMPLOS "/") + nombre + ".csv");
            QVERIFY(archivo.open(QIODevice::ReadOnly));
            QCOMPARE(archivo.readAll().toStdString(), std::string(ej.tabla));
            QVERIFY(!ej.descripcion.empty());
            Superficie s;
            TablaEstrellas t;
            t.redimensionar(int(datos.size()));
            std::vector<std::string> lista;
            Herramienta::Reiniciar(s, t, datos, lista);
            IndicadorMudo mudo;
            std::int32_t contador = 0;
            Herramienta::MapaGravitatorio(s, t, contador, mudo); // no run-time error
            Herramienta::DibujarCampos(s, t, contador, mudo);
        }
        QVERIFY(buscarEjemplo("binaria") && !buscarEjemplo("Binaria"));
    }
};

QTEST_APPLESS_MAIN(TstValores)
#include "tst_valores.moc"
