// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader reads it, through the accessibility bus of a
// real X session (AT-SPI, as Orca on Linux): every control named, the
// surface described, the message box in Spanish down to its button; and,
// listening while it works the program by keys and pointer, every sentence
// the program says unasked, each against the field worked out here.
#include "Escala.h"
#include "Fijos.h"
#include "FijosPalabras.h"
#include "Inspeccion.h"
#include "Lectura.h"
#include "Palabras.h"

#include <QtTest>

namespace {

// A script of the tests folder run on a private session bus; its output.
QString oirGuion(const char *guion)
{
    for (const char *herramienta : {"Xvfb", "xdotool", "dbus-run-session"})
        if (QStandardPaths::findExecutable(herramienta).isEmpty())
            return {};
    QProcess p;
    p.start("dbus-run-session", {"--", "bash", QStringLiteral(VELMORA_TESTS "/") + guion, VELMORA_EXE});
    if (!p.waitForFinished(90000) || p.exitCode() != 0)
        qWarning().noquote() << p.readAllStandardError();
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QStringLiteral("failed");
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

class TstLectorPantalla : public QObject
{
    Q_OBJECT

private slots:
    void leidoPorElLector()
    {
        const QString leido = oirGuion("lector_pantalla.sh");
        if (leido.isEmpty())
            QSKIP("Xvfb, xdotool and dbus-run-session are needed (scripts/instalar.sh pruebas installs them)");
        QVERIFY2(leido != "failed", "the reader could not read the window");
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
            "panel|Datos de la estrella|Ninguna estrella mostrada todavía|",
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

    // A lesson by keys and pointer, as a blind student would follow it.
    void oidoPorElLector()
    {
        const QString oido = oirGuion("oyente_lector.sh");
        if (oido.isEmpty())
            QSKIP("Xvfb, xdotool and dbus-run-session are needed (scripts/instalar.sh pruebas installs them)");
        QVERIFY2(oido != "failed", "the listener did not hear the lesson through");
        // The lines by kind, and the sentence each step made the program say.
        QMap<QString, QStringList> de;
        QMap<QString, QString> anuncio, espacio;
        QStringList focos;
        QString paso;
        for (const QString &l : oido.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString tipo = l.section(QLatin1Char('|'), 0, 0), resto = QString(l.section(QLatin1Char('|'), 1)).replace("\\n", "\n");
            de[tipo] << resto;
            if (tipo == "paso")
                paso = resto;
            else if (tipo == "anuncio" && !anuncio.contains(paso))
                anuncio[paso] = resto;
            else if (tipo == "espacio")
                espacio[paso] = resto;
            else if (tipo == "foco")
                focos << resto;
        }
        auto falta = [&](const QString &que) { return qPrintable(que + "\n" + oido); };

        // The program's field: seed 3, ten stars.
        Escena e(10, 3);
        const TablaEstrellas &t = e.estrellas;
        QCOMPARE(de["fila"].size(), 10);
        for (int k = 0; k < 10; ++k)
            QVERIFY2(de["fila"][k] == QStringLiteral("Estrella %1:|").arg(k) + q(Palabras::estrella(t[k], k)), falta("row"));
        QVERIFY2(espacio[""].endsWith(QStringLiteral("muestra estrellas y ejes; semilla 3")), falta("drawing"));

        const int masiva = Herramienta::IndiceMasiva(t);
        QVERIFY2(anuncio["masiva"] == q(Palabras::estrellaMasiva(t[masiva], masiva)), falta("masiva"));
        // The list: the row the focus reached, marked and read in the panel.
        const QRegularExpressionMatch m = QRegularExpression("^Estrella (\\d+) marcada en el espacio$").match(anuncio["lista"]);
        QVERIFY2(m.hasMatch(), falta("lista"));
        const int k = m.captured(1).toInt();
        QVERIFY2(focos.contains(QStringLiteral("list item|Estrella %1:|").arg(k) + q(Palabras::estrella(t[k], k))), falta("row focused"));
        QVERIFY2(focos.contains(QStringLiteral("panel|Datos de la estrella|") + q(Palabras::panel(t, k))), falta("panel"));

        QVERIFY2(anuncio["campos"] == q(Palabras::camposDibujados(resumenPlano(t))), falta("campos"));
        QVERIFY2(espacio["campos"].contains(QStringLiteral("muestra los campos sobre las estrellas; semilla 3. ") + anuncio["campos"]), falta("campos drawn"));
        const QString carpeta = de["carpeta"].value(0);
        QVERIFY2(anuncio["foto"] == QStringLiteral("Fotografía guardada en «%1/Img.bmp»").arg(carpeta), falta("foto"));
        QVERIFY2(anuncio["mapa"] == q(Palabras::mapaDibujado(extremosPlanos(t), t)), falta("mapa"));
        QVERIFY2(espacio["mapa"].endsWith(QStringLiteral("muestra el mapa gravitatorio; semilla 3. ") + anuncio["mapa"]), falta("map drawn"));
        QVERIFY2(anuncio["zoom"] == QStringLiteral("Vista ampliada: x de −500 a 500, y de −500 a 500"), falta("zoom"));
        QVERIFY2(espacio["zoom"].contains(QStringLiteral("vista: x de −500 a 500, y de −500 a 500; muestra estrellas y ejes")), falta("zoomed"));
        QVERIFY2(anuncio["atras"] == QStringLiteral("Vista anterior: x de −3127,5 a 3127,5, y de −2527,5 a 2527,5"), falta("back"));

        // The cursor's readings: at the middle pixel, one cell right, ten
        // down; the last one is the pointer's tool tip on that pixel.
        const Escala vista(-3127.5f, 2527.5f, 3127.5f, -2527.5f, 417, 337);
        auto lectura = [&](int c, int f) { return q(textoLectura(t, vista.mundoX(c), vista.mundoY(f))); };
        QVERIFY2(anuncio["cursor"] == q(Palabras::cursor(true)) + ". " + lectura(208, 168), falta("cursor"));
        QVERIFY2(anuncio["cursor derecha"] == lectura(211, 168), falta("cursor right"));
        QVERIFY2(anuncio["cursor abajo diez"] == lectura(211, 201), falta("cursor down"));
        QVERIFY2(anuncio["cursor fuera"] == q(Palabras::cursor(false)), falta("cursor off"));
        QVERIFY2(de["globo"].value(0) == anuncio["cursor abajo diez"], falta("tool tip"));

        QVERIFY2(QRegularExpression("^Campo nuevo: 25 estrellas, semilla \\d+$").match(anuncio["campo nuevo"]).hasMatch(), falta("new field"));
        QVERIFY2(espacio["campo nuevo"].startsWith(QStringLiteral("25 estrellas; ")), falta("new field drawn"));
    }
};

QTEST_GUILESS_MAIN(TstLectorPantalla)
#include "tst_lectorpantalla.moc"
