// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers driven through real Qt events: the analyses and
// their progress, run-time errors, the field the command line describes.
#include "ImagenQt.h"
#include "ArchivoTabla.h"
#include "CampoInicial.h"
#include "DibujarCampos.h"
#include "EspacioWidget.h"
#include "Fijos.h"
#include "Hilos.h"
#include "Inspeccion.h"
#include "ListaEstrellasWidget.h"
#include "MapaGravitatorio.h"
#include "PantallaProgreso.h"
#include "Paleta.h"
#include "Registro.h"
#include "SelectorCuenta.h"
#include "Zoom.h"
#include "fmrInicial.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <thread>

using namespace Herramienta;

class TstManejadores : public QObject
{
    Q_OBJECT

private slots:
    // A check that fails leaves no failure simulated for the next test.
    void cleanup() { pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno); }

    void botonesDeLaVentana()
    {
        fmrInicial v;
        QStringList avisos;
        v.fijarAvisador([&](const QString &m) { avisos << m; });
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTest::mouseClick(v.cmdMapa, Qt::LeftButton);
        QCOMPARE(v.contador, kPuntosMapa);
        QCOMPARE(v.superficie().BackColor(), ColorPaleta(15));
        QCOMPARE(v.txttanto->text(), QStringLiteral("Realizado: 100%"));
        QCOMPARE(v.ProgressBar1->value(), 0);
        QCOMPARE(v.ProgressBar1->maximum(), 50953);
        QCOMPARE(v.progreso().Value(), 0.0f);

        Superficie referencia;
        vistaInicial(referencia);
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        MapaGravitatorio(referencia, v.estrellas, contador, ind, Camino::Plano);
        QCOMPARE(v.superficie().Image(), referencia.Image());

        QTest::mouseClick(v.cmdcampos, Qt::LeftButton);
        QCOMPARE(v.contador, kPuntosCampos);
        QCOMPARE(v.ProgressBar1->maximum(), 12852);
        QCOMPARE(v.ProgressBar1->value(), 0);
        DibujarCampos(referencia, v.estrellas, contador, ind, Camino::Plano);
        QCOMPARE(v.superficie().Image(), referencia.Image());
        QVERIFY(avisos.isEmpty());
    }

    // The display takes a column's reports at once and ends as it does
    // taking them one by one: bar, text box and what it holds.
    void pantallaSeguidaComoUnoAUno()
    {
        QProgressBar b1, b2;
        QLineEdit t1, t2;
        PantallaProgreso uno(&b1, &t1), seguido(&b2, &t2);
        std::int32_t c1 = 0, c2 = 0;
        for (std::int32_t c = 0; c < 251; ++c) {
            for (std::int32_t r = 0; r < 203; ++r)
                Progreso(0, kPuntosMapa, c * 203 + r, c1, uno);
            ProgresoSeguido(0, kPuntosMapa, c * 203, (c + 1) * 203, c2, seguido);
            if (c % 50 == 0) {
                QCOMPARE(seguido.Value(), uno.Value());
                QCOMPARE(seguido.Text(), uno.Text());
            }
        }
        QCOMPARE(c2, c1);
        uno.volcar();
        seguido.volcar();
        QCOMPARE(seguido.Min(), uno.Min());
        QCOMPARE(seguido.Max(), uno.Max());
        QCOMPARE(seguido.Value(), uno.Value());
        QCOMPARE(seguido.Text(), QStringLiteral("Realizado: 100%"));
        QCOMPARE(b2.maximum(), b1.maximum());
        QCOMPARE(b2.value(), b1.value());
        QCOMPARE(t2.text(), t1.text());
    }

    // At a run's end the display paints nothing then and there: what
    // changed is painted with the window's next update, what did not is not
    // painted at all; the widgets hold the run's last values either way.
    void finDeCorridaConLaSiguienteActualizacion()
    {
        QWidget ventana;
        auto *barra = new QProgressBar(&ventana);
        auto *texto = new QLineEdit(&ventana);
        texto->move(0, 40);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        struct Pintadas : QObject
        {
            int veces = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                veces += e->type() == QEvent::Paint;
                return false;
            }
        } pintadas;
        barra->installEventFilter(&pintadas);
        texto->installEventFilter(&pintadas);
        PantallaProgreso pantalla(barra, texto);
        for (int corrida = 0; corrida < 2; ++corrida) {
            pantalla.empezar();
            std::int32_t contador = 0;
            for (std::int32_t c = 0; c < 251; ++c)
                ProgresoSeguido(0, kPuntosMapa, c * 203, (c + 1) * 203, contador, pantalla);
            pantalla.fijarValor(0);
            pintadas.veces = 0;
            pantalla.terminar();
            QCOMPARE(pintadas.veces, 0);
            QCOMPARE(barra->maximum(), kPuntosMapa);
            QCOMPARE(barra->value(), 0);
            QCOMPARE(texto->text(), QStringLiteral("Realizado: 100%"));
            if (corrida == 0) {
                // Both changed (range and text): both are painted.
                QTRY_VERIFY(pintadas.veces >= 2);
            } else {
                // Nothing changed since the last run's end.
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
                QCOMPARE(pintadas.veces, 0);
            }
        }
        barra->removeEventFilter(&pintadas);
        texto->removeEventFilter(&pintadas);
    }

    // A slow run (the plain path) shows its progress as it goes: the bar and
    // the percentage are painted more than once while the map is worked
    // out, each time further on, and end at rest.
    void barraAvanzaEnUnaCorridaLenta()
    {
        fmrInicial v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.Combo1->setCurrentIndex(v.Combo1->findText(QStringLiteral("500")));
        v.Combo1_Click();
        v.fijarCamino(Camino::Plano);
        struct Pintadas : QObject
        {
            QProgressBar *barra;
            QLineEdit *texto;
            QList<int> valores, porcentajes;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() != QEvent::Paint)
                    return false;
                if (o == barra)
                    valores << barra->value();
                static const QRegularExpression kPorcentaje(QStringLiteral("^Realizado: (\\d+)%$"));
                const QRegularExpressionMatch m = kPorcentaje.match(texto->text());
                if (o == texto && m.hasMatch())
                    porcentajes << m.captured(1).toInt();
                return false;
            }
        } pintadas;
        pintadas.barra = v.ProgressBar1;
        pintadas.texto = v.txttanto;
        v.ProgressBar1->installEventFilter(&pintadas);
        v.txttanto->installEventFilter(&pintadas);
        v.cmdMapa_Click();
        v.ProgressBar1->removeEventFilter(&pintadas);
        v.txttanto->removeEventFilter(&pintadas);
        auto enCurso = [](const QList<int> &pintados, int tope) {
            QList<int> vistos;
            for (int valor : pintados)
                if (valor > 0 && valor < tope && (vistos.isEmpty() || valor != vistos.last()))
                    vistos << valor;
            return vistos;
        };
        const QList<int> valores = enCurso(pintadas.valores, kPuntosMapa);
        QVERIFY2(valores.size() >= 2, qPrintable(QString::number(valores.size())));
        QVERIFY(std::is_sorted(valores.begin(), valores.end()));
        const QList<int> porcentajes = enCurso(pintadas.porcentajes, 100);
        QVERIFY2(porcentajes.size() >= 2, qPrintable(QString::number(porcentajes.size())));
        QVERIFY(std::is_sorted(porcentajes.begin(), porcentajes.end()));
        QCOMPARE(v.ProgressBar1->value(), 0);
        QCOMPARE(v.txttanto->text(), QStringLiteral("Realizado: 100%"));
    }

    void errorEnUnManejadorNoTumbaElPrograma()
    {
        fmrInicial v;
        QStringList avisos;
        v.fijarAvisador([&](const QString &m) { avisos << m; });
        // A star moved onto a grid point makes the pull infinite there.
        v.estrellas[0].posicionX = -3127.5;
        v.estrellas[0].posicionY = 2527.5;
        QTest::mouseClick(v.cmdcampos, Qt::LeftButton);
        QCOMPARE(avisos.size(), 1);
        QVERIFY(avisos.first().contains(QStringLiteral("División por cero")));
        // Still usable.
        v.Combo1->setCurrentIndex(0);
        emit v.Combo1->activated(0);
        QCOMPARE(v.estrellas.cuenta(), 2);
        QTest::mouseClick(v.cmdMapa, Qt::LeftButton);
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(v.contador, kPuntosMapa);
    }

    // The mouse's press on a button is told before the button shows itself
    // down (work ahead starts there); other buttons of the mouse are not.
    void alPulsarAntesQueAbajo()
    {
        fmrInicial v;
        QList<bool> abajo;
        const auto conexion =
            connect(v.cmdMapa, &BotonComando::alPulsar, this, [&] { abajo << v.cmdMapa->isDown(); });
        QTest::mousePress(v.cmdMapa, Qt::RightButton);
        QTest::mouseRelease(v.cmdMapa, Qt::RightButton);
        QTest::mousePress(v.cmdMapa, Qt::LeftButton);
        QCOMPARE(abajo, QList<bool>({false}));
        QVERIFY(v.cmdMapa->isDown());
        QCOMPARE(v.superficie().BackColor(), ColorPaleta(0)); // nothing drawn yet
        QTest::mouseRelease(v.cmdMapa, Qt::LeftButton);
        disconnect(conexion);
        QCOMPARE(v.superficie().BackColor(), ColorPaleta(15)); // the map, on the release
    }

    // A helper thread that cannot start ends the handler's work with the
    // run-time error message; the program goes on.
    void hiloQueNoArrancaEnUnManejador()
    {
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one core: the fast path starts no helper thread");
        fmrInicial v;
        QStringList avisos;
        v.fijarAvisador([&](const QString &m) { avisos << m; });
        pruebas::simularFalloHilos(pruebas::FalloHilos::NoArranca);
        QTest::mouseClick(v.cmdMapa, Qt::LeftButton);
        pruebas::simularFalloHilos(pruebas::FalloHilos::SinMemoria);
        QTest::mouseClick(v.cmdcampos, Qt::LeftButton);
        pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno);
        QCOMPARE(avisos, QStringList({QStringLiteral("Error en tiempo de ejecución: No se pudo iniciar un hilo de cálculo"),
                                      QStringLiteral("Error en tiempo de ejecución: memoria insuficiente")}));
        QCOMPARE(v.ProgressBar1->value(), 0);
        QTest::mouseClick(v.cmdMapa, Qt::LeftButton);
        QCOMPARE(avisos.size(), 2);
        QCOMPARE(v.txttanto->text(), QStringLiteral("Realizado: 100%"));
    }

    // Started with a count and a seed, the window opens with that count
    // chosen and the field the same options draw without a window; the map
    // and the regions on it are the same pictures too.
    void campoInicialComoSinVentana()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(VELMORA_EXE, {"--estrellas", "100", "--semilla", "2026", "--imagen", "i.bmp", "--mapa", "m.bmp",
                              "--campos", "c.bmp", "--exportar-tabla", "t.csv"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);

        CampoInicial inicial;
        inicial.estrellas = 100;
        inicial.semilla = 2026;
        fmrInicial v(inicial);
        QStringList avisos;
        v.fijarAvisador([&](const QString &m) { avisos << m; });
        QCOMPARE(v.Combo1->currentText(), QStringLiteral("100"));
        QVERIFY(!v.lblPizarra->isHidden()); // the warning, as after choosing 100
        QCOMPARE(v.lstaestellas->count(), 100);
        auto comoArchivo = [&](const char *nombre) {
            QFile f(dir.filePath(nombre));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QCOMPARE(v.superficie().bmp(), comoArchivo("i.bmp").toStdString());
        QTest::mouseClick(v.cmdMapa, Qt::LeftButton);
        QCOMPARE(v.superficie().bmp(), comoArchivo("m.bmp").toStdString());

        fmrInicial w(inicial);
        QTest::mouseClick(w.cmdcampos, Qt::LeftButton);
        QCOMPARE(w.superficie().bmp(), comoArchivo("c.bmp").toStdString());

        // A field read from the table behaves as any other.
        std::vector<DatosEstrella> datos;
        ErrorTabla error;
        QVERIFY(leerTabla(comoArchivo("t.csv").toStdString(), datos, error));
        CampoInicial deTabla;
        deTabla.tabla = datos;
        fmrInicial t(deTabla);
        QCOMPARE(t.Combo1->currentText(), QStringLiteral("100"));
        QCOMPARE(t.superficie().bmp(), comoArchivo("i.bmp").toStdString());
        // A choice of the selector makes random fields again.
        t.Combo1->setCurrentIndex(0);
        emit t.Combo1->activated(0);
        QCOMPARE(t.estrellas.cuenta(), 2);
        QVERIFY(t.lblPizarra->isHidden());
        QVERIFY(avisos.isEmpty());
    }
};

QTEST_MAIN(TstManejadores)
#include "tst_manejadores.moc"
