// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the program speaks: which one the desktop and --idioma
// choose, each catalogue built in and used by the window, the engine and the
// command line, and every control's text inside its box in each language
// (wherever the Spanish one fits, the translation fits too).
#include "FijosVentana.h"
#include "IconoCamara.h"
#include "VentanaAyuda.h"
#include "Idioma.h"
#include "ListaEstrellasWidget.h"
#include "Opciones.h"
#include "Palabras.h"
#include "Proceso.h"
#include "Traduccion.h"
#include "TraduccionesQt.h"

#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <map>

namespace {

// Library strings are read as UTF-8, so accented catalogue texts compare equal to the QString
// literals in the tests.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Whether a control's text lies inside its box, as its font lays it out.
bool cabe(QWidget *w, QString *texto)
{
    // Measured with the control's own font, so a translation is judged as it is actually drawn.
    const QFontMetrics fm(w->font());
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        *texto = b->text();
        // A button or line edit fits when its text's advance plus 4 pixels of margin is within its
        // width: 96 pixels of text fits a 100-pixel button, 97 does not.
        return fm.horizontalAdvance(b->text()) + 4 <= b->width();
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        *texto = e->text();
        return fm.horizontalAdvance(e->text()) + 4 <= e->width();
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        *texto = l->text();
        const QRect caja = l->contentsRect();
        // The label's alignment and word wrap are passed along, so wrapped text may grow
        // downwards; it fits only when the used rectangle is within the contents box in both width
        // and height.
        const QRect usado = fm.boundingRect(caja, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
        return usado.width() <= caja.width() && usado.height() <= caja.height();
    }
    // Any other kind of control counts as fitting and leaves the text empty.
    return true;
}

// Every control's text and whether it fits, after the actions that give the
// labels their longest texts: a star with the widest numbers shown, a map
// run to its end.
std::map<QString, std::pair<QString, bool>> medir()
{
    CampoInicial c;
    c.tabla = std::vector<DatosEstrella>{{-3128, -2528, 1.98999999999999e32, 15, 49999}, {100, 100, 5e29, 1, 0}};
    c.nombreTabla = "t.csv";
    Ventana w(c);
    w.v.lblPizarra->show(); // the warning, as from 100 stars on
    // Selecting the first row shows that star's long figures in the data labels.
    w.v.lstaestellas->setCurrentRow(0);
    w.v.cmdMapa->click();
    std::map<QString, std::pair<QString, bool>> medidas;
    // The names are the keys by which textosCaben matches each translated measurement to its
    // Spanish one.
    const std::pair<const char *, QWidget *> controles[] = {
        {"cmdMapa", w.v.cmdMapa},         {"cmdcampos", w.v.cmdcampos},     {"cmdMasiva", w.v.cmdMasiva},
        {"Label1", w.v.Label1},           {"Label2", w.v.Label2},           {"lblPizarra", w.v.lblPizarra},
        {"txttanto", w.v.txttanto},       {"lbldatos(0)", w.v.lbldatos[0]}, {"lbldatos(1)", w.v.lbldatos[1]},
        {"lbldatos(2)", w.v.lbldatos[2]}, {"lbldatos(3)", w.v.lbldatos[3]}, {"lbldatos(4)", w.v.lbldatos[4]},
        {"lbldatos(5)", w.v.lbldatos[5]},
    };
    for (const auto &[nombre, c] : controles) {
        QString texto;
        const bool ok = cabe(c, &texto);
        medidas[QString::fromLatin1(nombre)] = {texto, ok};
    }
    return medidas;
}

} // namespace

class TstIdiomas : public QObject
{
    Q_OBJECT

private slots:
    // Spanish is loaded again after each test, so a language loaded by a failed check does not
    // carry into the next test.
    void cleanup() { cargarIdioma("es"); }

    void elegido_data()
    {
        QTest::addColumn<QString>("entorno"); // VARIABLE=value, separated by blanks
        QTest::addColumn<QString>("idioma");
        QTest::addRow("nada") << "" << "es";
        QTest::addRow("C") << "LANG=C" << "es";
        // A C or POSIX locale keeps Spanish even when LANGUAGE names a language with a catalogue.
        QTest::addRow("POSIX con LANGUAGE") << "LANG=POSIX LANGUAGE=fr" << "es";
        QTest::addRow("C.UTF-8 con LANGUAGE") << "LC_ALL=C.UTF-8 LANGUAGE=en" << "es";
        QTest::addRow("inglés") << "LANG=en_US.UTF-8" << "en";
        QTest::addRow("inglés británico") << "LANG=en_GB" << "en";
        QTest::addRow("portugués de Brasil") << "LANG=pt_BR.UTF-8" << "pt_BR";
        // Portuguese of any region is served by the one Brazilian catalogue.
        QTest::addRow("portugués de Portugal") << "LANG=pt_PT.UTF-8" << "pt_BR";
        QTest::addRow("francés de Canadá") << "LANG=fr_CA.UTF-8" << "fr";
        QTest::addRow("valenciano") << "LANG=ca_ES.UTF-8@valencia" << "ca";
        QTest::addRow("alemán") << "LANG=de_DE.UTF-8" << "es";
        QTest::addRow("español de México") << "LANG=es_MX.UTF-8" << "es";
        QTest::addRow("LC_ALL antes que LANG") << "LC_ALL=fr_FR.UTF-8 LANG=en_US.UTF-8" << "fr";
        QTest::addRow("LC_MESSAGES antes que LANG") << "LC_MESSAGES=ca_ES.UTF-8 LANG=en_US.UTF-8" << "ca";
        QTest::addRow("LC_ALL antes que LC_MESSAGES") << "LC_ALL=en_US.UTF-8 LC_MESSAGES=fr_FR.UTF-8" << "en";
        // LANGUAGE comes before LC_ALL, LC_MESSAGES and LANG, and its colon-separated list is
        // tried in order, passing over names without a catalogue.
        QTest::addRow("LANGUAGE primero") << "LANGUAGE=ca:en LANG=fr_FR.UTF-8" << "ca";
        QTest::addRow("LANGUAGE sin catálogo") << "LANGUAGE=de:nl LANG=pt_BR.UTF-8" << "pt_BR";
        QTest::addRow("LANGUAGE salta al segundo") << "LANGUAGE=de:en LANG=fr_FR.UTF-8" << "en";
        QTest::addRow("LANGUAGE vacío") << "LANGUAGE= LANG=en_US.UTF-8" << "en";
    }

    void elegido()
    {
        QFETCH(QString, entorno);
        QFETCH(QString, idioma);
        std::map<std::string, std::string> variables;
        // section('=', 1) keeps everything after the first '=', so "LANGUAGE=" yields an empty
        // value.
        for (const QString &v : entorno.split(' ', Qt::SkipEmptyParts))
            variables[v.section('=', 0, 0).toStdString()] = v.section('=', 1).toStdString();
        // The environment is read through the given lookup, so each row is tested without touching
        // the process's own variables; a missing name is answered with an empty string.
        const std::string elegido = idiomaDelEntorno([&](const char *n) {
            const auto i = variables.find(n);
            return i == variables.end() ? std::string() : i->second;
        });
        QCOMPARE(q(elegido), idioma);
    }

    void porNombre_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("idioma"); // empty: none
        for (const char *n : {"es", "en", "fr", "ca"})
            QTest::addRow("%s", n) << n << n;
        QTest::addRow("pt_BR") << "pt_BR" << "pt_BR";
        QTest::addRow("pt-BR") << "pt-BR" << "pt_BR";
        QTest::addRow("pt") << "pt" << "pt_BR";
        QTest::addRow("mayúsculas") << "EN" << "en";
        QTest::addRow("con región") << "fr_BE.UTF-8" << "fr";
        QTest::addRow("desconocido") << "klingon" << "";
        QTest::addRow("vacío") << "" << "";
    }

    void porNombre()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, idioma);
        // An unknown or empty name yields no language, shown here as the empty string.
        QCOMPARE(q(idiomaLlamado(nombre.toStdString()).value_or("")), idioma);
    }

    void enArgumentos()
    {
        // The option is found after other options, and the "--idioma=ca" form is accepted as well.
        QCOMPARE(q(idiomaEnArgumentos({"velmora", "--semilla", "3", "--idioma", "fr"}).value_or("-")), "fr");
        QCOMPARE(q(idiomaEnArgumentos({"velmora", "--idioma=ca"}).value_or("-")), "ca");
        // Nothing after "--" is read as an option, and "--idioma" without a value gives no
        // language; "-" stands for none.
        QCOMPARE(q(idiomaEnArgumentos({"velmora", "--", "--idioma", "fr"}).value_or("-")), "-");
        QCOMPARE(q(idiomaEnArgumentos({"velmora", "--idioma"}).value_or("-")), "-");
        Opciones o;
        std::string error;
        QVERIFY(leerOpciones({"velmora", "--idioma", "pt-BR"}, o, error));
        // leerOpciones stores the normalised name, turning "pt-BR" into "pt_BR".
        QCOMPARE(q(o.idioma), "pt_BR");
        // A language without a catalogue is refused with a Spanish message naming the value.
        QVERIFY(!leerOpciones({"velmora", "--idioma", "de"}, o, error));
        QVERIFY(q(error).startsWith("--idioma «de» no es uno de los idiomas"));
    }

    // Each catalogue is built in, and the window, the engine and the
    // command line speak it; Spanish needs none and stays as written.
    void cadaCatalogo()
    {
        QCOMPARE(q(Palabras::panelVacio()), "Ninguna estrella mostrada todavía");
        for (const std::string &i : idiomas()) {
            QVERIFY2(cargarIdioma(i), i.c_str());
            QCOMPARE(q(idiomaCargado()), q(i));
            if (i == "es")
                continue;
            // The toolkit's own translations are loaded for the current language, which the
            // message box check below relies on.
            cargarTraduccionesQt(*QCoreApplication::instance());
            QVERIFY2(q(Palabras::panelVacio()) != "Ninguna estrella mostrada todavía", i.c_str());
            QVERIFY2(!q(textoAyuda()).startsWith("Uso: velmora"), i.c_str());
            Ventana w(semilla(3, 10));
            QVERIFY2(w.v.cmdMapa->text() != "Mapa Gravitatorio", i.c_str());
            // The list's first item is built from the same translated format with "0", so the
            // window must name stars in the loaded language.
            QCOMPARE(w.v.lstaestellas->item(0)->text(), q(formato(traducir("Campo", "Estrella %1:"), {"0"})));
            // The toolkit's own words follow: a message box's button.
            QMessageBox caja(QMessageBox::Warning, "Velmora 2", "x", QMessageBox::Ok);
            const QString boton = caja.button(QMessageBox::Ok)->text().remove('&');
            // Catalan is the only language whose OK button is expected to differ from "OK".
            QVERIFY2(i == "ca" ? boton == "D'acord" : boton == "OK", qPrintable(boton));
            // The help window: the manual in English for every language but Spanish.
            w.v.mostrarAyuda();
            QVERIFY2(w.v.ayuda()->texto().contains("SYNOPSIS"), i.c_str());
        }
        // A language without a catalogue changes nothing.
        QVERIFY(cargarIdioma("fr"));
        // Loading "de" fails, and the next line shows French is still the loaded language.
        QVERIFY(!cargarIdioma("de"));
        QCOMPARE(q(idiomaCargado()), "fr");
    }

    // The command line's help and a usage error in each language, by
    // --idioma and by the desktop's language, as its catalogue has them;
    // --idioma es is Spanish whatever the desktop's.
    void lineaDeOrdenes()
    {
        QTemporaryDir dir;
        // The real program is run, in an empty temporary folder, so each language is checked as a
        // user would see it.
        const std::string exe = VELMORA_EXE, carpeta = dir.path().toStdString();
        for (const std::string &i : idiomas()) {
            QVERIFY(cargarIdioma(i));
            const std::string ayuda = textoAyuda();
            // The expected error is formatted with the test's own loaded catalogue, so the child
            // process must translate it exactly the same way.
            const std::string error =
                "velmora: " + formato(traducir("Opciones", "--estrellas %1 no es una de las cantidades 2, 3, 5, 7, "
                                                           "10, 25, 50, 100, 250 o 500"),
                                      {"«4»"}) + "\n";
            const std::map<std::string, std::string> locales{
                {"es", "es_ES"}, {"en", "en_US"}, {"pt_BR", "pt_BR"}, {"fr", "fr_FR"}, {"ca", "ca_ES"}};
            const std::string local = locales.at(i) + ".UTF-8";
            for (const std::vector<std::string> &variables :
                 {std::vector<std::string>{}, std::vector<std::string>{"LANG=" + local}}) {
                // The first pass gives no variables and chooses by --idioma; the second gives only
                // LANG and no option.
                const bool porOpcion = variables.empty();
                const std::vector<std::string> antes =
                    porOpcion ? std::vector<std::string>{exe, "--idioma", i} : std::vector<std::string>{exe};
                std::vector<std::string> conAyuda = antes, conError = antes;
                conAyuda.push_back("--help");
                conError.insert(conError.end(), {"--estrellas", "4"});
                // --help must end with status 0 and print exactly the text textoAyuda gives in
                // this language.
                const Salida a = correrBytes(conAyuda, carpeta, {}, false, variables);
                QCOMPARE(a.estado, 0);
                QVERIFY2(a.salida == ayuda, (i + (porOpcion ? " by --idioma" : " by LANG")).c_str());
                const Salida e = correrBytes(conError, carpeta, {}, false, variables);
                // A usage error ends with status 2 and the translated message on the error stream.
                QCOMPARE(e.estado, 2);
                QCOMPARE(q(e.errores), q(error));
            }
            if (i != "es") {
                // --idioma es wins over a desktop language that has its own catalogue.
                const Salida es = correrBytes({exe, "--idioma", "es", "--help"}, carpeta, {}, false, {"LANG=" + local});
                QVERIFY(q(es.salida).startsWith("Uso: velmora"));
            }
        }
    }

    // Wherever the Spanish text fits its box, each translation fits too.
    void textosCaben()
    {
        QVERIFY(cargarIdioma("es"));
        // Spanish is measured first, as the reference for every translation.
        const auto espanol = medir();
        for (const std::string &i : idiomas()) {
            if (i == "es")
                continue;
            QVERIFY(cargarIdioma(i));
            cargarTraduccionesQt(*QCoreApplication::instance());
            for (const auto &[control, medida] : medir()) {
                const auto &[texto, ok] = medida;
                // Only controls whose Spanish text fits are checked; one that already overflows in
                // Spanish is not held against a translation.
                if (espanol.at(control).second)
                    QVERIFY2(ok, qPrintable(QStringLiteral("%1, %2: «%3» does not fit").arg(q(i), control, texto)));
            }
        }
    }
};

// Full application main rather than the appless one, since the window and message boxes need a
// QApplication.
QTEST_MAIN(TstIdiomas)
#include "tst_idiomas.moc"
