// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server (Xvfb), driven with real input events
// from xdotool; what it shows is read back with xwd and from "Img.bmp".
#include "ServidorX.h"

#include <QtTest>

#include <QProcess>
#include <QStandardPaths>

namespace {

// Share of the image's pixels in colour c.
double parte(const QImage &img, QRgb c)
{
    qint64 n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xffffff) == (c & 0xffffff);
    return double(n) / (qint64(img.width()) * img.height());
}


} // namespace

class TstX11 : public QObject
{
    Q_OBJECT

private:
    ServidorX servidor;
    QProcess programa;
    QProcessEnvironment env;
    QTemporaryDir dir;
    QString ventana;

    void clic(int x, int y, int boton = 1)
    {
        correr("xdotool", {"mousemove", "--window", ventana, QString::number(x), QString::number(y), "click",
                           QString::number(boton)},
               env);
    }
    void arrastrar(int x1, int y1, int x2, int y2)
    {
        correr("xdotool", {"mousemove", "--window", ventana, QString::number(x1), QString::number(y1),
                           "mousedown", "1", "mousemove", "--window", ventana, QString::number(x2),
                           QString::number(y2), "mouseup", "1"},
               env);
    }
    // The snapshot, by a click on the camera: the program handles events in
    // their order, so once "Img.bmp" is there (it takes its name whole)
    // everything sent before has been handled too.
    QImage foto()
    {
        QFile::remove(dir.filePath("Img.bmp"));
        clic(545, 81); // the camera icon
        esperarHasta([&] { return QFile::exists(dir.filePath("Img.bmp")); });
        return QImage(dir.filePath("Img.bmp")).convertToFormat(QImage::Format_RGB32);
    }
    QImage pantalla()
    {
        return leerXwd(correr("xwd", {"-silent", "-id", ventana}, env));
    }
    // The screen as soon as it satisfies `listo` (the program may still be
    // repainting), or as it is after a few seconds.
    template <typename Listo>
    QImage pantallaCuando(Listo listo)
    {
        QImage img = pantalla();
        esperarHasta([&] { return listo(img = pantalla()); }, 5000);
        return img;
    }

    // A second program in the same X server, started in `carpeta`; its
    // window's id, or empty if it did not show.
    QString abrirOtra(QProcess &otro, const QString &carpeta, const QStringList &args)
    {
        otro.setProcessEnvironment(env);
        otro.setWorkingDirectory(carpeta);
        otro.start(VELMORA_EXE, args);
        if (!otro.waitForStarted())
            return {};
        QString nueva;
        esperarHasta([&] {
            const QStringList ventanas =
                QString::fromLatin1(correr("xdotool", {"search", "--onlyvisible", "--name", "^Velmora 2$"}, env))
                    .split('\n', Qt::SkipEmptyParts);
            for (const QString &w : ventanas)
                if (w.trimmed() != ventana)
                    nueva = w.trimmed();
            return !nueva.isEmpty();
        });
        return nueva;
    }

private slots:
    void initTestCase()
    {
        for (const char *herramienta : {"Xvfb", "xdotool", "xwd"})
            if (QStandardPaths::findExecutable(herramienta).isEmpty())
                QSKIP("Xvfb, xdotool and xwd are needed (scripts/instalar.sh installs them)");
        QVERIFY2(servidor.arrancar(), "Xvfb did not start");
        env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", servidor.pantalla());
        env.insert("QT_QPA_PLATFORM", "xcb");
        programa.setProcessEnvironment(env);
        programa.setWorkingDirectory(dir.path());
        programa.start(VELMORA_EXE, {});
        QVERIFY(programa.waitForStarted());
        esperarHasta([&] {
            ventana = QString::fromLatin1(
                correr("xdotool", {"search", "--onlyvisible", "--name", "^Velmora 2$"}, env)).trimmed();
            return !ventana.isEmpty();
        });
        QVERIFY2(!ventana.isEmpty(), "the window did not show");
        ventana = ventana.split('\n').first();
    }

    void cleanupTestCase()
    {
        if (programa.state() != QProcess::NotRunning) {
            programa.kill();
            programa.waitForFinished();
        }
        servidor.parar();
    }

    void camposInicialesEnLaFoto()
    {
        const QImage img = foto();
        QCOMPARE(img.size(), QSize(417, 337));
        QVERIFY(parte(img, 0) > 0.9);                      // black ground
        QCOMPARE(img.pixel(208, 5) & 0xffffff, 0x800000u);  // red axes through the centre
        QCOMPARE(img.pixel(5, 168) & 0xffffff, 0x800000u);
        QCOMPARE(img.pixel(275, 168) & 0xffffff, 0xffffffu); // the 1000 mark
        // What the screen shows is the same drawing.
        const QImage ventanaX = pantallaCuando([&](const QImage &p) { return p.copy(8, 0, 417, 337) == img; });
        QVERIFY(!ventanaX.isNull());
        QCOMPARE(ventanaX.size(), QSize(661, 338));
        QCOMPARE(ventanaX.copy(8, 0, 417, 337), img);
    }

    // The cross-hair is on the screen and never in the file: what the screen
    // shows beyond the snapshot is red pixels on a vertical and a horizontal
    // line through one point, with a gap around the star.
    void marcadorEnPantallaNoEnLaFoto()
    {
        const QImage antes = foto();
        bool visto = false;
        for (int fila = 0; fila < 10 && !visto; ++fila) {
            clic(620, 95 + 14 * fila); // a row of the star list
            const QImage despues = foto();
            QCOMPARE(despues, antes); // the file never holds the marker
            const QImage ventanaX = pantallaCuando([&](const QImage &p) { return p.copy(8, 0, 417, 337) != despues; })
                                        .copy(8, 0, 417, 337);
            QList<QPoint> distintos;
            for (int y = 0; y < 337; ++y)
                for (int x = 0; x < 417; ++x)
                    if (ventanaX.pixel(x, y) != despues.pixel(x, y))
                        distintos.append(QPoint(x, y));
            if (distintos.size() < 20)
                continue; // a star at the edge: most of its cross-hair lies outside
            QMap<int, int> porColumna, porFila;
            for (const QPoint &p : distintos) {
                QCOMPARE(ventanaX.pixel(p) & 0xffffff, 0xff0000u);
                ++porColumna[p.x()];
                ++porFila[p.y()];
            }
            // One column holds the vertical lines, one row the horizontal ones.
            const int columna = std::max_element(porColumna.begin(), porColumna.end()).key();
            const int filaX = std::max_element(porFila.begin(), porFila.end()).key();
            for (const QPoint &p : distintos)
                QVERIFY(p.x() == columna || p.y() == filaX);
            QVERIFY(porColumna.value(columna) >= 6);
            QVERIFY(porFila.value(filaX) >= 6);
            QCOMPARE(ventanaX.pixel(columna, filaX), despues.pixel(columna, filaX)); // the gap at the star
            visto = true;
        }
        QVERIFY2(visto, "no cross-hair was seen on the screen for any of the first ten stars");
        clic(480, 80); // "Busc.-Masiva"
        QCOMPARE(foto(), antes);
    }

    void mapaYCamposConClicsReales()
    {
        clic(480, 112); // "Mapa Gravitatorio"
        QImage img = foto();
        QVERIFY(parte(img, 0xffffff) > 0.5); // few stars pull hard: a mostly white map
        clic(480, 96); // "Dibujar Campos"
        img = foto();
        // Grid points 50 units apart carry the stars' colours over the map.
        int noGrises = 0;
        for (int y = 0; y < 337; ++y)
            for (int x = 0; x < 417; ++x) {
                const QRgb c = img.pixel(x, y);
                noGrises += !(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
            }
        QVERIFY(noGrises > 100);
    }

    void quinientasEstrellasConElTeclado()
    {
        clic(615, 58); // into the count selector's text
        correr("xdotool", {"key", "--delay", "50", "Down", "Down", "Down", "Down", "Down"}, env);
        const QImage img = foto();
        QVERIFY(parte(img, 0) > 0.9); // a new field on black
        const QImage ventanaX = pantallaCuando([](const QImage &p) { return (p.pixel(440, 200) & 0xffffff) == 0x004000u; });
        QCOMPARE(ventanaX.pixel(440, 200) & 0xffffff, 0x004000u); // the warning shows
    }

    // The same seed in the real window and without a window: the snapshot
    // of the field and of the map on it are the very files written headless.
    void semillaEnVentanaComoSinVentana()
    {
        QTemporaryDir sinVentana, conVentana;
        QProcess p;
        p.setWorkingDirectory(sinVentana.path());
        p.start(VELMORA_EXE, {"--semilla", "31337", "--estrellas", "50", "--imagen", "i.bmp", "--mapa", "m.bmp"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);

        QProcess otro;
        const QString nueva = abrirOtra(otro, conVentana.path(), {"--semilla", "31337", "--estrellas", "50"});
        QVERIFY2(!nueva.isEmpty(), "the second window did not show");
        auto clicEn = [&](int x, int y) {
            correr("xdotool", {"mousemove", "--window", nueva, QString::number(x), QString::number(y), "click", "1"},
                   env);
        };
        auto fotoDe = [&] {
            QFile::remove(conVentana.filePath("Img.bmp"));
            clicEn(545, 81);
            esperarHasta([&] { return QFile::exists(conVentana.filePath("Img.bmp")); });
            QFile f(conVentana.filePath("Img.bmp"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        auto archivo = [&](const char *nombre) {
            QFile f(sinVentana.filePath(nombre));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray campo = fotoDe();
        QVERIFY(!campo.isEmpty());
        QVERIFY(campo == archivo("i.bmp"));
        clicEn(480, 112); // "Mapa Gravitatorio"
        QVERIFY(fotoDe() == archivo("m.bmp"));
        otro.kill();
        otro.waitForFinished();
    }

    // By keyboard only, with real key events: Tab to the camera and Space
    // saves; Tab to the surface and Enter zooms at the centre; Escape goes
    // back, and the snapshot is the start's again.
    void soloConElTeclado()
    {
        QTemporaryDir sinVentana, conVentana;
        QProcess p;
        p.setWorkingDirectory(sinVentana.path());
        p.start(VELMORA_EXE, {"--semilla", "777", "--estrellas", "100", "--imagen", "i.bmp"});
        QVERIFY(p.waitForFinished(60000));
        QFile fi(sinVentana.filePath("i.bmp"));
        QVERIFY(fi.open(QIODevice::ReadOnly));
        const QByteArray inicio = fi.readAll();

        QProcess otro;
        const QString nueva = abrirOtra(otro, conVentana.path(), {"--semilla", "777", "--estrellas", "100"});
        QVERIFY2(!nueva.isEmpty(), "the second window did not show");
        correr("xdotool", {"windowfocus", "--sync", nueva}, env);
        auto teclas = [&](const QStringList &k) { correr("xdotool", QStringList{"key", "--delay", "60"} + k, env); };
        auto foto = [&] {
            esperarHasta([&] { return QFile::exists(conVentana.filePath("Img.bmp")); });
            QFile f(conVentana.filePath("Img.bmp"));
            const QByteArray d = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            f.remove();
            return d;
        };
        teclas({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"}); // from the surface to the camera
        QVERIFY(foto() == inicio);
        teclas({"Tab", "Tab", "Tab", "Return"}); // to the surface: a zoom at the centre
        teclas({"shift+Tab", "shift+Tab", "shift+Tab", "Return"}); // back to the camera
        const QByteArray ampliada = foto();
        QVERIFY(!ampliada.isEmpty() && ampliada != inicio);
        QCOMPARE(QImage::fromData(ampliada).pixel(208, 5) & 0xffffff, 0x800000u); // the axis through the centre
        teclas({"Escape", "space"});
        QVERIFY(foto() == inicio);
        otro.kill();
        otro.waitForFinished();
    }

    // A button held down shows itself down on the screen, and up again once
    // released: the same two looks at every click.
    void botonAbajoYArriba()
    {
        const QRect boton(432, 72, 97, 17); // "Busc.-Masiva"
        auto mouse = [&](const char *accion) {
            correr("xdotool", {"mousemove", "--window", ventana, "480", "80", accion, "1"}, env);
        };
        // The button's pixels as soon as they differ from antes.
        auto cambiado = [&](const QImage &antes) {
            return pantallaCuando([&](const QImage &p) { return p.copy(boton) != antes; }).copy(boton);
        };
        QImage arriba = pantalla().copy(boton);
        QImage abajo[2], suelto[2];
        for (int vez = 0; vez < 2; ++vez) {
            mouse("mousedown");
            abajo[vez] = cambiado(arriba);
            mouse("mouseup");
            arriba = suelto[vez] = cambiado(abajo[vez]);
            QVERIFY(suelto[vez] != abajo[vez]);
        }
        QCOMPARE(abajo[1], abajo[0]);
        QCOMPARE(suelto[1], suelto[0]);
    }

    void zoomYArrastre()
    {
        clic(8 + 208, 168); // a click in the middle zooms to 1000 x 1000
        QImage img = foto();
        QCOMPARE(img.pixel(208, 5) & 0xffffff, 0x800000u); // stars inside, each with the axes
        arrastrar(8 + 300, 250, 8 + 100, 50); // towards the upper left
        img = foto();
        for (int y = 0; y < 337; y += 7)
            for (int x = 0; x < 417; x += 7)
                QCOMPARE(img.pixel(x, y) & 0xffffff, 0u); // cleared and empty
        QCOMPARE(programa.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TstX11)
#include "tst_x11.moc"
