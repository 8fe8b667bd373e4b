// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the options read, the usage errors, the program run
// without a window (exit statuses, what is written and what is not), and a
// start without a display.
#include "Locales.h"
#include "Opciones.h"

#include <QImage>
#include <QtTest>

namespace {

struct Resultado
{
    // -1 when the program crashed or did not finish, so it never equals the 0, 1 or 2 the tests
    // expect.
    int estado = -1;
    QString salida, errores;
};

// Runs the program in carpeta and waits up to a minute. Each entry of variables is split at its
// first '=', so "A=b=c" sets A to "b=c". The variables go in before the display variables are
// dropped, so a DISPLAY passed here is still removed when sinDisplay is true. On a timeout it
// returns the default Resultado: estado -1 and both outputs empty.
Resultado correr(const QStringList &args, const QString &carpeta, bool sinDisplay = true,
                 const QStringList &variables = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &v : variables)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    // With no display variables, a run that still exits 0 shows the window-less path needs no
    // display at all.
    if (sinDisplay) {
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
    }
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(carpeta);
    p.start(VELMORA_EXE, args);
    if (!p.waitForFinished(60000))
        return {};
    // The exit code only means something for a normal exit, so a crash maps to -1. Both streams
    // are decoded as UTF-8 because the messages carry characters such as «, » and accented
    // letters.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Lists files only, hidden ones included and "." and ".." left out, sorted by name. The fixed
// lists the tests compare against therefore do not depend on the order of writing, and a directory
// such as carpeta.bmp never appears.
QStringList ficheros(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Converts a test's argument list to the std::string vector that leerOpciones takes.
std::vector<std::string> argumentos(const QStringList &lista)
{
    std::vector<std::string> v;
    for (const QString &a : lista)
        v.push_back(a.toStdString());
    return v;
}

// A file that cannot be opened reads as an empty array.
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstOpciones : public QObject
{
    Q_OBJECT

private slots:
    // The program name alone leaves count, seed and table unset and asks for a window. "-platform
    // offscreen" is accepted and still asks for one. Naming --mapa or --campos makes the run
    // window-less. 4294967295 is the largest seed accepted; erroresDeUso shows that 4294967296 is
    // refused.
    void validas()
    {
        Opciones o;
        std::string error;
        QVERIFY(leerOpciones({"velmora"}, o, error));
        QVERIFY(!o.sinVentana() && !o.estrellas && !o.semilla && o.tabla.empty());
        QVERIFY(leerOpciones({"velmora", "--estrellas", "500", "--semilla", "4294967295", "-platform", "offscreen"}, o,
                             error));
        QCOMPARE(*o.estrellas, 500);
        QCOMPARE(*o.semilla, std::uint64_t(4294967295u));
        QVERIFY(!o.sinVentana());
        // Both the "--semilla=0" form and an upper-case extension (m.PNG) are accepted.
        QVERIFY(leerOpciones({"velmora", "--semilla=0", "--mapa", "m.PNG", "--campos", "c.bmp"}, o, error));
        QCOMPARE(*o.semilla, std::uint64_t(0));
        QVERIFY(o.sinVentana());
        QVERIFY(leerOpciones({"velmora", "-h"}, o, error) && o.ayuda);
        QVERIFY(leerOpciones({"velmora", "-v"}, o, error) && o.version);
        QVERIFY(leerOpciones({"velmora", "--tabla", "t.csv", "--exportar-tabla", "u.csv"}, o, error));
        QCOMPARE(o.tabla, std::string("t.csv"));
    }

    // Each row pairs an argument list with a fragment its error must contain. "010" is refused
    // even though "10" is used as a count in other rows, so a count must match a listed value
    // exactly as written.
    void erroresDeUso_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("motivo");
        QTest::addRow("desconocida") << QStringList{"--estrella", "10"} << "opción desconocida «--estrella»";
        QTest::addRow("posicional") << QStringList{"campo.csv"} << "argumento no esperado";
        QTest::addRow("cuenta fuera de la lista") << QStringList{"--estrellas", "11"} << "no es una de las cantidades";
        QTest::addRow("cuenta con cero") << QStringList{"--estrellas", "010"} << "no es una de las cantidades";
        QTest::addRow("semilla grande") << QStringList{"--semilla", "4294967296"} << "de 0 a 4294967295";
        QTest::addRow("semilla negativa") << QStringList{"--semilla", "-1"} << "de 0 a 4294967295";
        QTest::addRow("semilla texto") << QStringList{"--semilla", "7a"} << "de 0 a 4294967295";
        QTest::addRow("sin valor") << QStringList{"--semilla"} << "le falta su valor";
        QTest::addRow("tabla y estrellas") << QStringList{"--tabla", "t.csv", "--estrellas", "10"} << "--tabla no se puede";
        QTest::addRow("tabla y semilla") << QStringList{"--semilla", "1", "--tabla", "t.csv"} << "--tabla no se puede";
        QTest::addRow("formato") << QStringList{"--imagen", "a.jpg"} << "BMP o PNG";
    }
    // Checks the parser first, then the real program with the same arguments.
    void erroresDeUso()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, motivo);
        Opciones o;
        std::string error;
        QVERIFY(!leerOpciones(argumentos(QStringList{"velmora"} + args), o, error));
        QVERIFY2(QString::fromStdString(error).contains(motivo), error.c_str());

        // The program: one Spanish line, status 2, no window, nothing written.
        QTemporaryDir dir;
        // --exportar-tabla is added so that a program that went on in spite of the error would
        // leave x.csv behind; an empty directory proves it wrote nothing.
        const Resultado r = correr(args + QStringList{"--exportar-tabla", "x.csv"}, dir.path());
        // Usage errors exit with 2; file errors, in erroresDeFichero, exit with 1.
        QCOMPARE(r.estado, 2);
        QCOMPARE(r.errores.count(QLatin1Char('\n')), 1);
        QVERIFY(r.errores.startsWith(QStringLiteral("velmora: ")));
        QVERIFY(ficheros(dir.path()).isEmpty());
    }

    // Both run with no display, so neither may need one.
    void ayudaYVersionSinPantalla()
    {
        QTemporaryDir dir;
        const Resultado ayuda = correr({"--help"}, dir.path());
        QCOMPARE(ayuda.estado, 0);
        for (const char *opcion : {"-h, --help", "-v, --version", "--estrellas N", "--semilla S", "--tabla FICHERO",
                                   "--exportar-tabla FICHERO", "--imagen FICHERO", "--mapa FICHERO",
                                   "--campos FICHERO"})
            QVERIFY2(ayuda.salida.contains(QLatin1String(opcion)), opcion);
        QVERIFY(ayuda.salida.startsWith(QStringLiteral("Uso: velmora")));
        QVERIFY(ayuda.errores.isEmpty());
        const Resultado version = correr({"--version"}, dir.path());
        QCOMPARE(version.estado, 0);
        // The version line must be "velmora 2.X.Y" with numeric X and Y, then a single newline.
        QVERIFY(QRegularExpression(QStringLiteral("^velmora 2\\.\\d+\\.\\d+\\n$")).match(version.salida).hasMatch());
        QCOMPARE(correr({"-v"}, dir.path()).salida, version.salida);
    }

    // The same seed and count give the same files, byte for byte, run after
    // run; the exported table read back gives the same field again.
    void mismaSemillaMismosBytes()
    {
        // The second run names the count before the seed, so option order must not change the
        // output.
        QTemporaryDir dir;
        const QStringList salidas{"--imagen", "i.png", "--mapa", "m.bmp", "--campos", "c.png", "--exportar-tabla", "t.csv"};
        const Resultado uno = correr(QStringList{"--semilla", "123456", "--estrellas", "25"} + salidas, dir.path());
        QCOMPARE(uno.estado, 0);
        QVERIFY2(uno.errores.isEmpty(), qPrintable(uno.errores));
        // Exactly the four outputs asked for, nothing else.
        QCOMPARE(ficheros(dir.path()), QStringList({"c.png", "i.png", "m.bmp", "t.csv"}));
        QTemporaryDir otro;
        QCOMPARE(correr(QStringList{"--estrellas", "25", "--semilla", "123456"} + salidas, otro.path()).estado, 0);
        for (const char *f : {"i.png", "m.bmp", "c.png", "t.csv"})
            QVERIFY2(leer(dir.filePath(f)) == leer(otro.filePath(f)), f);
        // 27 lines: the seed's line, the header and 25 stars.
        QCOMPARE(leer(dir.filePath("t.csv")).count('\n'), 27); // the seed's line, the header, 25 stars
        QVERIFY(leer(dir.filePath("t.csv")).startsWith("# semilla 123456\n"));

        QTemporaryDir tercero;
        QVERIFY(QFile::copy(dir.filePath("t.csv"), tercero.filePath("entrada.csv")));
        // Feeding the exported table back in must reproduce the pictures without any seed.
        QCOMPARE(correr(QStringList{"--tabla", "entrada.csv"} + salidas, tercero.path()).estado, 0);
        for (const char *f : {"i.png", "m.bmp", "c.png"})
            QVERIFY2(leer(dir.filePath(f)) == leer(tercero.filePath(f)), f);
        // A field read from a table has no seed of its own: the same table
        // without the seed's line.
        QCOMPARE(leer(tercero.filePath("t.csv")), leer(dir.filePath("t.csv")).mid(int(strlen("# semilla 123456\n"))));

        const QImage mapa(dir.filePath("m.bmp"));
        QCOMPARE(mapa.size(), QSize(417, 337));
        // Setting the alpha byte to full compares only the RGB part against white, whatever alpha
        // the loaded format reports.
        QCOMPARE(mapa.pixel(0, 0) | 0xff000000u, 0xffffffffu); // the map's white background
    }

    // The numbers drawn (the scale marks) are the same in every locale: the
    // pictures of a Spanish, a Turkish or a German user are the C locale's.
    void mismosDibujosEnCadaLocale()
    {
        // If the test locales cannot be built, the test fails instead of passing vacuously in the
        // C locale.
        LocalesDePrueba locales;
        QVERIFY2(locales.preparar(), "localedef could not make the test locales");
        // When this process has LOCPATH set, it is passed on to each child so they find the same
        // locales.
        const QString locpath = qEnvironmentVariable("LOCPATH");
        QTemporaryDir dir;
        const QStringList salidas{"--semilla", "4", "--estrellas", "25", "--imagen", "i.bmp", "--mapa", "m.bmp",
                                  "--exportar-tabla", "t.csv"};
        // The reference run, in the C locale.
        QCOMPARE(correr(salidas, dir.path(), true, {"LC_ALL=C", "LANG=C"}).estado, 0);
        const QByteArray imagen = leer(dir.filePath("i.bmp")), tabla = leer(dir.filePath("t.csv"));
        // Spanish and German write decimals with a comma, and Turkish changes how "i" changes
        // case, so any locale-dependent formatting or parsing would show up as different bytes.
        for (const char *locale : {"es_ES.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8"}) {
            QTemporaryDir otro;
            QStringList variables{QStringLiteral("LANG=") + locale, QStringLiteral("LC_ALL=") + locale};
            if (!locpath.isEmpty())
                variables << QStringLiteral("LOCPATH=") + locpath;
            QCOMPARE(correr(salidas, otro.path(), true, variables).estado, 0);
            // Only the image and the table are compared here; the map is not.
            QVERIFY2(leer(otro.filePath("i.bmp")) == imagen, locale);
            QVERIFY2(leer(otro.filePath("t.csv")) == tabla, locale);
        }
    }

    // A file that cannot be read or written: one line, status 1, and no
    // output created or changed.
    void erroresDeFichero()
    {
        // A prior i.png holding "antes" must survive every failing run below. A directory named
        // carpeta.bmp makes writing the map impossible.
        QTemporaryDir dir;
        QFile viejo(dir.filePath("i.png"));
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("antes");
        viejo.close();
        QVERIFY(QDir(dir.path()).mkdir("carpeta.bmp"));

        // The whole message is compared, including the single newline.
        Resultado r = correr({"--tabla", "no-existe.csv", "--imagen", "i.png"}, dir.path());
        QCOMPARE(r.estado, 1);
        QCOMPARE(r.errores, QStringLiteral("velmora: no se pudo leer la tabla «no-existe.csv»: el fichero no existe\n"));

        // The image is valid but the map fails, and i.png must still hold "antes" afterwards. A
        // failure in one output therefore leaves the other outputs unwritten.
        r = correr({"--semilla", "5", "--imagen", "i.png", "--mapa", "carpeta.bmp"}, dir.path());
        QCOMPARE(r.estado, 1);
        QCOMPARE(r.errores.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.errores.contains(QStringLiteral("«carpeta.bmp»: hay una carpeta con ese nombre")), qPrintable(r.errores));

        // The folder "falta" does not exist, so c.png cannot be created.
        r = correr({"--semilla", "5", "--imagen", "i.png", "--campos", "falta/c.png"}, dir.path());
        QCOMPARE(r.estado, 1);
        QVERIFY(r.errores.contains(QStringLiteral("«falta/c.png»")));

        QFile mala(dir.filePath("mala.csv"));
        QVERIFY(mala.open(QIODevice::WriteOnly));
        mala.write("posicionX,posicionY,masa,color\n0,0,1e31,3\n0,0,1e31,99\n");
        mala.close();
        r = correr({"--tabla", "mala.csv", "--imagen", "i.png"}, dir.path());
        QCOMPARE(r.estado, 1);
        QCOMPARE(r.errores,
                 QStringLiteral("velmora: mala.csv, línea 3, columna «color»: se esperaba un número entero de 0 a 15 y "
                                "hay «99»\n"));

        // After all four failures the old file is unchanged, and no new file exists besides the
        // table written here.
        QCOMPARE(leer(dir.filePath("i.png")), QByteArray("antes"));
        QCOMPARE(ficheros(dir.path()), QStringList({"i.png", "mala.csv"}));
    }

    // Without a display, or with one that cannot be reached, the program says
    // so in one Spanish line and exits with status 1; it never aborts.
    void sinPantallaLoDiceClaro_data()
    {
        // Rows: no display, an unreachable ":99", a malformed value, and a Wayland socket name
        // with no server behind it.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addRow("sin DISPLAY") << QString() << QString();
        QTest::addRow("DISPLAY=:99") << ":99" << QString();
        QTest::addRow("DISPLAY=garbage") << "garbage" << QString();
        QTest::addRow("WAYLAND_DISPLAY sin servidor") << QString() << "wayland-velmora-99";
    }
    // Started with no arguments, the program needs a window. It must exit normally with status 1,
    // not crash or abort. Its message starts with "Velmora 2 ", unlike the "velmora: " prefix of
    // usage errors.
    void sinPantallaLoDiceClaro()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        if (!wayland.isEmpty()) {
            env.insert("WAYLAND_DISPLAY", wayland);
            env.insert("XDG_SESSION_TYPE", "wayland");
        }
        p.setProcessEnvironment(env);
        p.start(VELMORA_EXE, {});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QString salida = QString::fromUtf8(p.readAllStandardError()).trimmed();
        // After trimming there is no newline left, so the message is a single line.
        QCOMPARE(salida.count(QLatin1Char('\n')), 0);
        QVERIFY2(salida.startsWith(QStringLiteral("Velmora 2 ")), qPrintable(salida));
        QVERIFY(salida.contains(QStringLiteral("pantalla gráfica")));
    }

    // Another platform asked for is honoured, not refused for want of DISPLAY.
    void plataformaPedidaSeRespeta_data()
    {
        // The platform is requested either by argument or by environment, with the display
        // variables removed in both cases.
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("variable");
        QTest::addRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QString();
        QTest::addRow("QT_QPA_PLATFORM=offscreen") << QStringList{} << "offscreen";
    }
    void plataformaPedidaSeRespeta()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, variable);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (!variable.isEmpty())
            env.insert("QT_QPA_PLATFORM", variable);
        p.setProcessEnvironment(env);
        p.start(VELMORA_EXE, argumentos);
        QVERIFY(p.waitForStarted());
        // waitForFinished returning false after 1.5 s means the process is still running, which is
        // taken as the window being up; it is then killed.
        QVERIFY(!p.waitForFinished(1500)); // still running: the window is up
        p.kill();
        p.waitForFinished();
    }
};

// Runs under a QCoreApplication, so this test process opens no display of its own; only the
// children's environment changes.
QTEST_GUILESS_MAIN(TstOpciones)
#include "tst_opciones.moc"
