// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server in each language: the desktop's
// language chooses the window's words, --idioma es gives the very window of
// a Spanish desktop whatever the desktop's language, pixel for pixel. With
// VELMORA_CAPTURAS set to a folder, each window is saved there as a PNG to
// look at.
#include "ServidorX.h"

#include <QtTest>

class TstX11Idiomas : public QObject
{
    Q_OBJECT

private:
    ServidorX servidor;
    QTemporaryDir dir;

    // The window of a program started with these arguments and this
    // language, once two looks at it in a row agree; null if it did not show.
    QImage ventana(const QStringList &args, const QString &lang)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", servidor.pantalla());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LANG", lang);
        for (const char *v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(v);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(VELMORA_EXE, args);
        if (!p.waitForStarted())
            return {};
        // This program's own window: the one before may still be on the
        // server for a moment after it was killed.
        const QString pid = QString::number(p.processId());
        QString id;
        esperarHasta([&] {
            id = QString::fromLatin1(
                     correr("xdotool", {"search", "--all", "--pid", pid, "--onlyvisible", "--name", "^Velmora 2$"}, env))
                     .section('\n', 0, 0)
                     .trimmed();
            return !id.isEmpty();
        });
        QImage antes, ahora;
        esperarHasta([&] {
            antes = ahora;
            ahora = leerXwd(correr("xwd", {"-silent", "-id", id}, env));
            return !ahora.isNull() && ahora == antes;
        });
        p.kill();
        p.waitForFinished();
        esperarHasta([&] { return correr("xdotool", {"search", "--onlyvisible", "--name", "^Velmora 2$"}, env).isEmpty(); });
        const QString carpeta = qEnvironmentVariable("VELMORA_CAPTURAS");
        if (!carpeta.isEmpty() && !ahora.isNull())
            ahora.save(QStringLiteral("%1/ventana-%2-%3.png").arg(carpeta, lang.section('.', 0, 0), args.join('_')));
        return ahora;
    }

private slots:
    void initTestCase()
    {
        for (const char *herramienta : {"Xvfb", "xdotool", "xwd"})
            if (QStandardPaths::findExecutable(herramienta).isEmpty())
                QSKIP("Xvfb, xdotool and xwd are needed (scripts/instalar.sh pruebas installs them)");
        QVERIFY(servidor.arrancar());
    }

    void cadaIdioma()
    {
        const QImage espanol = ventana({"--semilla", "3"}, "C.UTF-8");
        QVERIFY(!espanol.isNull());
        QCOMPARE(espanol.size(), QSize(661, 338));
        QCOMPARE(ventana({"--semilla", "3"}, "es_ES.UTF-8"), espanol);
        for (const char *lang : {"en_US.UTF-8", "pt_BR.UTF-8", "fr_FR.UTF-8", "ca_ES.UTF-8"}) {
            const QImage traducida = ventana({"--semilla", "3"}, lang);
            QCOMPARE(traducida.size(), espanol.size());
            // The drawing is the same; the words beside it are not.
            QCOMPARE(traducida.copy(8, 0, 417, 337), espanol.copy(8, 0, 417, 337));
            QVERIFY2(traducida != espanol, lang);
            QVERIFY2(ventana({"--idioma", "es", "--semilla", "3"}, lang) == espanol, lang);
        }
    }
};

QTEST_GUILESS_MAIN(TstX11Idiomas)
#include "tst_x11_idiomas.moc"
