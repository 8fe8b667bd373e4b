// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own files, clipboard and help: a table opened (or refused,
// the field kept), the field and the drawing saved, the drawing copied, the
// help with the field on show and how to make it again; each by its key.
#include "ArchivoTabla.h"
#include "EspacioWidget.h"
#include "Fijos.h"
#include "ImagenQt.h"
#include "ListaEstrellasWidget.h"
#include "SelectorCuenta.h"
#include "VentanaAyuda.h"
#include "fmrInicial.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QtTest>

namespace {

void escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstArchivos : public QObject
{
    Q_OBJECT

private:
    fmrInicial *v = nullptr;
    QStringList avisos;
    QString respuesta; // what the file dialog answers
    QStringList preguntas;
    QTemporaryDir dir;

private slots:
    void init()
    {
        avisos.clear();
        preguntas.clear();
        CampoInicial c;
        c.semilla = 42;
        v = new fmrInicial(c);
        v->fijarAvisador([this](const QString &m) { avisos << m; });
        v->fijarPreguntaArchivo([this](fmrInicial::Dialogo, const QString &titulo, const QString &, const QString &filtro) {
            preguntas << titulo + " | " + filtro;
            return respuesta;
        });
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
    }
    void cleanup()
    {
        delete v;
    }

    // Ctrl+O: a spreadsheet's table becomes the field, as --tabla makes it.
    void abrirUnaTabla()
    {
        QByteArray tabla = "Posición X;Posición Y;Masa;Color\r\n";
        for (int k = 0; k < 120; ++k)
            tabla += QByteArray::number(-3000 + 50 * k) + ";" + QByteArray::number(k * 10 - 600) + ";1,5E+31;" +
                     QByteArray::number(k % 16) + "\r\n";
        respuesta = dir.filePath("hoja.csv");
        escribir(respuesta, tabla);
        QTest::keyClick(v, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(preguntas, QStringList{"Abrir una tabla de estrellas | Tablas de estrellas (*.csv *.txt)"});
        QVERIFY(avisos.isEmpty());
        QCOMPARE(v->estrellas.cuenta(), 120);
        QCOMPARE(v->Combo1->currentText(), QStringLiteral("120"));
        QVERIFY(!v->lblPizarra->isHidden()); // from 100 stars on
        QCOMPARE(v->lstaestellas->count(), 120);
        std::vector<DatosEstrella> datos;
        ErrorTabla e;
        QVERIFY(leerTabla(tabla.toStdString(), datos, e));
        Superficie referencia;
        TablaEstrellas t;
        t.redimensionar(120);
        std::vector<std::string> lista;
        Herramienta::Reiniciar(referencia, t, datos, lista);
        QCOMPARE(v->superficie().Image(), referencia.Image());
        QVERIFY(!v->semilla());
        QCOMPARE(v->campoActual(), QStringLiteral("120 estrellas de la tabla «hoja.csv»"));
        QVERIFY(v->Espacio->accessibleDescription().endsWith(QStringLiteral("; tabla «hoja.csv»")));
    }

    // A table that cannot be read: one message, and the field stays.
    void tablaMalaNoCambiaNada_data()
    {
        QTest::addColumn<QByteArray>("tabla");
        QTest::addColumn<QString>("motivo");
        QTest::addRow("masa") << QByteArray("posicionX,posicionY,masa,color\n0,0,mucha,1\n")
                              << "línea 2, columna «masa»: «mucha» no es un número";
        QTest::addRow("cabecera") << QByteArray("x;y;m;c\n") << "la cabecera no se entiende";
        QTest::addRow("no existe") << QByteArray() << "el fichero no existe";
    }
    void tablaMalaNoCambiaNada()
    {
        QFETCH(QByteArray, tabla);
        QFETCH(QString, motivo);
        respuesta = dir.filePath(tabla.isEmpty() ? "falta.csv" : "mala.csv");
        if (!tabla.isEmpty())
            escribir(respuesta, tabla);
        const Imagen antes = v->superficie().Image();
        v->abrirTabla();
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos.first().startsWith(QStringLiteral("No se pudo abrir la tabla «")) && avisos.first().contains(motivo),
                 qPrintable(avisos.first()));
        QCOMPARE(v->superficie().Image(), antes);
        QCOMPARE(v->estrellas.cuenta(), 10);
        QCOMPARE(v->semilla(), std::optional<std::uint64_t>(42));
        respuesta.clear(); // cancelled: nothing at all
        v->abrirTabla();
        QCOMPARE(avisos.size(), 1);
    }

    // Ctrl+S: the field as a table, with its seed; it reads back to the field.
    void guardarElCampo()
    {
        respuesta = dir.filePath("campo.csv");
        QTest::keyClick(v, Qt::Key_S, Qt::ControlModifier);
        const QByteArray escrita = leer(respuesta);
        QVERIFY(escrita.startsWith("# semilla 42\nposicionX,posicionY,masa,color,velocidad\n"));
        QCOMPARE(escrita.toStdString(), escribirTabla(v->estrellas, 42));
        // The seed makes the very field again, as the help says.
        Escena otra(10, 42);
        QCOMPARE(otra.espacio.Image(), v->superficie().Image());
        respuesta = dir.filePath("no-hay/campo.csv");
        v->guardarTabla();
        QCOMPARE(avisos.size(), 1);
        QVERIFY(avisos.first().startsWith(QStringLiteral("No se pudo guardar la tabla «campo.csv»: ")));
    }

    // Ctrl+Shift+S: the drawing in PNG or BMP, the snapshot's pixels; Ctrl+C
    // puts the same pixels on the clipboard.
    void guardarYCopiarElDibujo()
    {
        v->superficie().lineas()[0] = LineaMarcador{0, 0, 1000, 1000, true}; // never in the picture
        respuesta = dir.filePath("dibujo.bmp");
        QTest::keyClick(v, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(leer(respuesta).toStdString(), v->superficie().bmp());
        respuesta = dir.filePath("sin-extension");
        v->guardarDibujo();
        QCOMPARE(QImage(dir.filePath("sin-extension.png")).convertToFormat(QImage::Format_RGB32),
                 comoQImage(v->superficie().Image()));
        QApplication::clipboard()->clear();
        QTest::keyClick(v->Espacio, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 comoQImage(v->superficie().Image()));
        QVERIFY(avisos.isEmpty());
    }

    // F1: the help, with the field on show and the manual; Shift+F1: the
    // version and licence. It follows a new field.
    void ayuda()
    {
        QTest::keyClick(v, Qt::Key_F1);
        QVERIFY(v->ayuda() && v->ayuda()->isVisible());
        const QString texto = v->ayuda()->texto();
        QVERIFY2(texto.startsWith(QStringLiteral(
                     "Campo actual: 10 estrellas de la semilla 42 (velmora --semilla 42 --estrellas 10 lo vuelve a hacer)")),
                 qPrintable(texto.left(200)));
        for (const char *parte : {"Mapa Gravitatorio", "Busc.-Masiva", "Ctrl+O", "Escape", "--valores-mapa",
                                  "posicionX, posicionY, masa, color", "VERSIÓN Y LICENCIA", "GNU"})
            QVERIFY2(texto.contains(QString::fromUtf8(parte)), parte);
        QTest::keyClick(v, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(v->ayuda()->isVisible());
        v->Combo1->setCurrentIndex(0);
        emit v->Combo1->activated(0);
        QVERIFY(v->ayuda()->texto().startsWith(QStringLiteral("Campo actual: 2 estrellas de la semilla ")));
        QCOMPARE(v->ayuda()->windowTitle(), QStringLiteral("Ayuda de Velmora 2"));
    }
};

QTEST_MAIN(TstArchivos)
#include "tst_archivos.moc"
