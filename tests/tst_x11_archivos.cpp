// SPDX-License-Identifier: GPL-3.0-or-later
// The window's files, clipboard and help with real keys in a real X server:
// the file dialogs driven as a person drives them, the results set against
// what the command line writes of the same field.
#include "ServidorX.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TstX11Archivos : public QObject
{
    Q_OBJECT

private:
    ServidorX servidor;
    QProcessEnvironment env;
    QProcess programa;
    QTemporaryDir dir;
    QString ventana;

    QByteArray correr(const QString &orden, const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(orden, args);
        p.waitForFinished(20000);
        return p.readAllStandardOutput();
    }
    void teclas(const QStringList &k)
    {
        correr("xdotool", QStringList{"key", "--clearmodifiers", "--delay", "40"} + k);
    }
    // Keys to the main window: without a window manager nobody gives it the
    // focus back when a dialog closes.
    void teclasEnVentana(const QStringList &k)
    {
        correr("xdotool", {"windowfocus", "--sync", ventana});
        teclas(k);
    }
    // The id of a window of that title once it shows ("" if it never does).
    QString ventanaLlamada(const QString &titulo)
    {
        QString id;
        esperarHasta([&] {
            id = QString::fromLatin1(correr("xdotool", {"search", "--onlyvisible", "--name", "^" + titulo + "$"}))
                     .split('\n', Qt::SkipEmptyParts)
                     .value(0);
            return !id.isEmpty();
        });
        return id;
    }
    // Types a path into the dialog of that title, as its file name, and
    // accepts it; true once the dialog has gone.
    bool responder(const QString &titulo, const QString &ruta)
    {
        const QString dialogo = ventanaLlamada(titulo);
        if (dialogo.isEmpty())
            return false;
        correr("xdotool", {"windowfocus", "--sync", dialogo});
        correr("xdotool", {"type", "--delay", "10", ruta});
        teclas({"Return"});
        return esperarHasta([&] { return correr("xdotool", {"search", "--onlyvisible", "--name", "^" + titulo + "$"}).isEmpty(); });
    }
    QByteArray leer(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The snapshot by the camera's key path: once "Img.bmp" is there every
    // key sent before has been handled.
    QByteArray foto()
    {
        QFile::remove(dir.filePath("Img.bmp"));
        correr("xdotool", {"mousemove", "--window", ventana, "545", "81", "click", "1"});
        esperarHasta([&] { return QFile::exists(dir.filePath("Img.bmp")); });
        return leer(dir.filePath("Img.bmp"));
    }
    QByteArray sinVentana(const QStringList &args, const QString &salida)
    {
        QTemporaryDir otra;
        QProcess p;
        p.setWorkingDirectory(otra.path());
        p.start(VELMORA_EXE, args);
        p.waitForFinished(60000);
        return leer(otra.filePath(salida));
    }

private slots:
    void initTestCase()
    {
        for (const char *herramienta : {"Xvfb", "xdotool", "xclip"})
            if (QStandardPaths::findExecutable(herramienta).isEmpty())
                QSKIP("Xvfb, xdotool and xclip are needed (scripts/instalar.sh pruebas installs them)");
        QVERIFY(servidor.arrancar());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", servidor.pantalla());
        env.insert("QT_QPA_PLATFORM", "xcb");
        programa.setProcessEnvironment(env);
        programa.setWorkingDirectory(dir.path());
        programa.start(VELMORA_EXE, {"--semilla", "5"});
        ventana = ventanaLlamada("Velmora 2");
        QVERIFY2(!ventana.isEmpty(), "the window did not show");
        correr("xdotool", {"windowfocus", "--sync", ventana});
    }
    void cleanupTestCase()
    {
        programa.kill();
        programa.waitForFinished();
    }

    void abrirGuardarYCopiar()
    {
        const QString tabla = dir.filePath("hoja.csv");
        QFile f(tabla);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Posición X;Posición Y;Masa;Color\n-1000;500;1,5E+31;12\n1200;-300;9E+30;10\n0;0;2E+31;14\n");
        f.close();

        teclasEnVentana({"ctrl+o"});
        QVERIFY(responder("Abrir una tabla de estrellas", tabla));
        QCOMPARE(foto(), sinVentana({"--tabla", tabla, "--imagen", "i.bmp"}, "i.bmp"));

        teclasEnVentana({"ctrl+s"});
        QVERIFY(responder("Guardar el campo como tabla", dir.filePath("guardada.csv")));
        QCOMPARE(leer(dir.filePath("guardada.csv")), sinVentana({"--tabla", tabla, "--exportar-tabla", "t.csv"}, "t.csv"));

        teclasEnVentana({"ctrl+shift+s"});
        QVERIFY(responder("Guardar el dibujo", dir.filePath("dibujo.png")));
        const QImage instantanea = QImage::fromData(foto()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(QImage(dir.filePath("dibujo.png")).convertToFormat(QImage::Format_RGB32), instantanea);

        teclasEnVentana({"ctrl+c"});
        foto(); // handled in order: the copy is made
        const QByteArray png = correr("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
        QCOMPARE(QImage::fromData(png).convertToFormat(QImage::Format_RGB32), instantanea);
    }

    // A table that cannot be read is one message, and the field stays.
    void tablaMala()
    {
        const QByteArray antes = foto();
        const QString mala = dir.filePath("mala.csv");
        QFile f(mala);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("posicionX,posicionY,masa,color\n0,0,mucha,1\n");
        f.close();
        teclasEnVentana({"ctrl+o"});
        QVERIFY(responder("Abrir una tabla de estrellas", mala));
        QVERIFY(esperarHasta([&] {
            return correr("xdotool", {"search", "--onlyvisible", "--name", "^Velmora 2$"}).count('\n') == 2;
        }));
        teclas({"Return"}); // the message box's button
        QVERIFY(esperarHasta([&] {
            return correr("xdotool", {"search", "--onlyvisible", "--name", "^Velmora 2$"}).count('\n') == 1;
        }));
        QCOMPARE(foto(), antes);
    }

    void ayudaConF1()
    {
        teclasEnVentana({"F1"});
        QVERIFY(!ventanaLlamada("Ayuda de Velmora 2").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstX11Archivos)
#include "tst_x11_archivos.moc"
