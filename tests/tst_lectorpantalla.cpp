// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader reads it, through the accessibility bus of a
// real X session (AT-SPI, as Orca on Linux): every control named, the
// surface described, the message box in Spanish down to its button.
#include <QtTest>

class TstLectorPantalla : public QObject
{
    Q_OBJECT

private slots:
    void leidoPorElLector()
    {
        for (const char *herramienta : {"Xvfb", "xdotool", "dbus-run-session"})
            if (QStandardPaths::findExecutable(herramienta).isEmpty())
                QSKIP("Xvfb, xdotool and dbus-run-session are needed (scripts/instalar.sh pruebas installs them)");
        QProcess p;
        p.start("dbus-run-session", {"--", "bash", QStringLiteral(VELMORA_TESTS "/lector_pantalla.sh"), VELMORA_EXE});
        QVERIFY(p.waitForFinished(90000));
        const QString leido = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(p.exitCode() == 0, qPrintable(QString::fromUtf8(p.readAllStandardError()) + leido));
        const QStringList lineas = leido.split(QLatin1Char('\n'));
        auto hay = [&](const QString &comienzo) {
            for (const QString &l : lineas)
                if (l.startsWith(comienzo))
                    return true;
            return false;
        };
        const QStringList esperadas{
            "push button|Tomar Fotografía|",
            "list|Seleccionar Estrella|",
            "combo box|10||Nº Estrellas", // named by its label, its text read as the value
            "progress bar|Progreso del cálculo|",
            "text|Porcentaje realizado|",
            "filler|Espacio|10 estrellas; vista: x de −3127,5 a 3127,5, y de −2527,5 a 2527,5; muestra estrellas y ejes",
            "push button|Mapa Gravitatorio|",
            "push button|Dibujar Campos|",
            "push button|Busc.-Masiva|",
            "label|Posición X:|",
            "label|Color :|",
            "alert|Velmora 2|",
            "label|No se pudo guardar la fotografía \"Img.bmp\": hay una carpeta con ese nombre|",
            "push button|Aceptar|",
        };
        for (const QString &e : esperadas)
            QVERIFY2(hay(e), qPrintable(QStringLiteral("not read: ") + e + "\n" + leido));
    }
};

QTEST_GUILESS_MAIN(TstLectorPantalla)
#include "tst_lectorpantalla.moc"
