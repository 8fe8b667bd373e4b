// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers driven through real Qt events: the star list, the
// data panel and the cross-hair, the zoom.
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
// Builds the real window and sends it mouse and key events, checking the panel captions, the
// selected row and the marker lines on the surface.
class TstLista : public QObject
{
    Q_OBJECT

private slots:
    // A click on row 3 selects it, fills the panel and moves the marker there; the steps below
    // then check masiva, a second click, the arrow keys and empty space.
    void clicEnLaLista()
    {
        fmrInicial v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QListWidget *lista = v.lstaestellas;
        const QRect fila3 = lista->visualItemRect(lista->item(3));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila3.center());
        QCOMPARE(v.lstaestellas->ListIndex(), 3);
        QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:3"));
        QVERIFY(v.lbldatos[0]->text().startsWith(QStringLiteral("Posicion X:")));
        QVERIFY(v.lbldatos[2]->text().startsWith(QStringLiteral("Masa : ")));
        // The colour slot's background is the palette entry for the star's colour.
        QCOMPARE(v.lbldatos[3]->palette().color(QPalette::Window).rgb(), ColorPaleta(v.estrellas[3].color));
        // The marker's lower arm starts at the star's X.
        QCOMPARE(v.superficie().lineas()[0].X1, float(v.estrellas[3].posicionX));

        // "Busc.-Masiva" moves the marker but keeps the list's row.
        QTest::mouseClick(v.cmdMasiva, Qt::LeftButton);
        // Worked out on the window's own table so the expected number matches what the button
        // found.
        const int masiva = IndiceMasiva(v.estrellas);
        QCOMPARE(v.lstaestellas->ListIndex(), 3);
        QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:%1").arg(masiva));

        // A click on the selected row shows its star again.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila3.center());
        QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:3"));

        // The arrow keys choose as a click does.
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:4"));
        QCOMPARE(v.superficie().lineas()[1].Y1, float(v.estrellas[4].posicionY));

        // Empty space below the rows: nothing to show, nothing changes.
        lista->clearSelection();
        const QString antes = v.lbldatos[5]->text();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(10, lista->viewport()->height() - 3));
        QCOMPARE(v.lbldatos[5]->text(), antes);
        v.lstaestellas_Click(); // no row selected
        QCOMPARE(v.lbldatos[5]->text(), antes);
    }

    // Whatever a gesture does to the list, the highlighted row is the star
    // the panel and the cross-hair show, or no row is highlighted.
    void filaResaltadaEsLaEstrellaMostrada_data()
    {
        QTest::addColumn<QString>("gesto");
        for (const char *g : {"izquierdo", "derecho", "central", "derecho-arrastrado", "izquierdo-suelta-abajo",
                              "izquierdo-arrastrado", "doble", "control-sobre-la-misma", "vacio", "abajo",
                              "inicio", "fin", "avpag", "control-abajo-espacio"})
            QTest::newRow(g) << QString::fromLatin1(g);
    }

    // After each gesture the highlighted row, if there is one, must be the star in the panel and
    // under the cross-hair; with none highlighted they keep the last star a click showed.
    void filaResaltadaEsLaEstrellaMostrada()
    {
        QFETCH(QString, gesto);
        fmrInicial v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QListWidget *lista = v.lstaestellas;
        QWidget *vista = lista->viewport();
        auto centro = [&](int fila) { return lista->visualItemRect(lista->item(fila)).center(); };
        const QPoint debajo(10, vista->height() - 3);
        // The point used as empty space must lie below the last of the ten rows, or the "vacio"
        // and "suelta-abajo" gestures would land on a row.
        QVERIFY(lista->visualItemRect(lista->item(9)).bottom() < debajo.y());

        QTest::mouseClick(vista, Qt::LeftButton, {}, centro(3));
        QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:3"));
        lista->setFocus();
        // The star each click on the list showed, the last one kept.
        int mostrada = 3;
        // Connected after the first click so only the gesture's clicks count; clicks with no row
        // selected keep the previous star, as the panel does.
        connect(v.lstaestellas, &ListaEstrellasWidget::Click, this, [&] {
            if (v.lstaestellas->ListIndex() >= 0)
                mostrada = v.lstaestellas->ListIndex();
        });

        if (gesto == "izquierdo") {
            QTest::mouseClick(vista, Qt::LeftButton, {}, centro(6));
        } else if (gesto == "derecho") {
            QTest::mouseClick(vista, Qt::RightButton, {}, centro(6));
        } else if (gesto == "central") {
            QTest::mouseClick(vista, Qt::MiddleButton, {}, centro(6));
        } else if (gesto == "derecho-arrastrado") {
            QTest::mousePress(vista, Qt::RightButton, {}, centro(6));
            QTest::mouseMove(vista, centro(8));
            QTest::mouseRelease(vista, Qt::RightButton, {}, centro(8));
        } else if (gesto == "izquierdo-suelta-abajo") {
            QTest::mousePress(vista, Qt::LeftButton, {}, centro(6));
            QTest::mouseMove(vista, debajo);
            QTest::mouseRelease(vista, Qt::LeftButton, {}, debajo);
        } else if (gesto == "izquierdo-arrastrado") {
            QTest::mousePress(vista, Qt::LeftButton, {}, centro(6));
            QTest::mouseMove(vista, centro(8));
            QTest::mouseRelease(vista, Qt::LeftButton, {}, centro(8));
        } else if (gesto == "doble") {
            QTest::mouseDClick(vista, Qt::LeftButton, {}, centro(7));
        } else if (gesto == "control-sobre-la-misma") {
            QTest::mouseClick(vista, Qt::LeftButton, Qt::ControlModifier, centro(3));
        } else if (gesto == "vacio") {
            QTest::mouseClick(vista, Qt::LeftButton, {}, debajo);
        } else if (gesto == "abajo") {
            QTest::keyClick(lista, Qt::Key_Down);
        } else if (gesto == "inicio") {
            QTest::keyClick(lista, Qt::Key_Home);
        } else if (gesto == "fin") {
            QTest::keyClick(lista, Qt::Key_End);
        } else if (gesto == "avpag") {
            QTest::keyClick(lista, Qt::Key_PageDown);
        } else if (gesto == "control-abajo-espacio") {
            QTest::keyClick(lista, Qt::Key_Down, Qt::ControlModifier);
            QTest::keyClick(lista, Qt::Key_Space, Qt::ControlModifier);
        }

        // -1 means no row is highlighted.
        const int fila = v.lstaestellas->ListIndex();
        if (fila == -1) {
            // Nothing highlighted: the panel and the cross-hair keep the star
            // they last showed.
            QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:%1").arg(mostrada));
            QCOMPARE(v.superficie().lineas()[0].X1, float(v.estrellas[mostrada].posicionX));
            return;
        }
        QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:%1").arg(fila));
        QCOMPARE(v.superficie().lineas()[0].X1, float(v.estrellas[fila].posicionX));
        QCOMPARE(v.superficie().lineas()[1].Y1, float(v.estrellas[fila].posicionY));
        // Right and middle buttons must leave row 3 highlighted.
        if (gesto.startsWith("derecho") || gesto == "central")
            QCOMPARE(fila, 3); // other buttons leave the list alone
    }

    // The red cross-hair shows in the widget's grab but is neither in the surface's image nor in
    // the BMP saved from it.
    void marcadorEnPantallaYNoEnLaFoto()
    {
        fmrInicial v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // A star in the middle so the whole cross-hair is in view.
        v.estrellas[0].posicionX = 0;
        v.estrellas[0].posicionY = 1500;
        v.lstaestellas->setCurrentRow(0);
        v.lstaestellas_Click();
        const QImage pantalla = v.Espacio->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const Escala &e = v.superficie().escala();
        // x 0 and y 1400 fall in the middle of the lower arm.
        const int c = int(e.columna(0)), f = int(e.fila(1500 - 100));
        // The alpha byte is masked off so only the colour is compared.
        QCOMPARE(pantalla.pixel(c, f) & 0xffffff, 0xff0000u);
        QVERIFY(v.superficie().Image().pixel(c, f) != colorDe(255, 0, 0));
        QTemporaryDir dir;
        QVERIFY(v.superficie().guardarBmp(dir.filePath("Img.bmp").toStdString()));
        // The saved file must equal the marker-free image pixel for pixel.
        QCOMPARE(QImage(dir.filePath("Img.bmp")).convertToFormat(QImage::Format_RGB32), comoQImage(v.superficie().Image()));
    }

    // Once masiva has placed the marker, drawing the map, the fields, a click on the surface and a
    // new star count must leave the four arms visible where they were, the mass caption unchanged,
    // and raise no warning.
    void marcadorSobreviveATodo()
    {
        fmrInicial v;
        QStringList avisos;
        v.fijarAvisador([&](const QString &m) { avisos << m; });
        v.cmdMasiva_Click();
        const auto antes = v.superficie().lineas();
        const QString datos = v.lbldatos[2]->text();
        v.cmdMapa_Click();
        v.cmdcampos_Click();
        // A press and release at one point, the click that zooms in the centre test.
        v.Espacio_MouseDown(Qt::LeftButton, {}, 10, 10);
        v.Espacio_MouseUp(Qt::LeftButton, {}, 10, 10);
        v.Combo1->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so it is emitted by hand as a user's choice
        // would be.
        emit v.Combo1->activated(1);
        const auto despues = v.superficie().lineas();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(despues[std::size_t(i)].visible);
            QCOMPARE(despues[std::size_t(i)].X1, antes[std::size_t(i)].X1);
            QCOMPARE(despues[std::size_t(i)].Y2, antes[std::size_t(i)].Y2);
        }
        QCOMPARE(v.lbldatos[2]->text(), datos);
        QVERIFY(avisos.isEmpty());
    }

    // With no stars masiva must write nothing and warn of nothing.
    void masivaSinEstrellasEnLaVentana()
    {
        fmrInicial v;
        QStringList avisos;
        v.fijarAvisador([&](const QString &m) { avisos << m; });
        v.Combo1->setEditText(QStringLiteral("0"));
        v.Form_Load(); // a count text outside the table: no stars
        QCOMPARE(v.estrellas.cuenta(), 0);
        QCOMPARE(v.lstaestellas->count(), 0);
        QTest::mouseClick(v.cmdMasiva, Qt::LeftButton);
        // The unaccented "Posicion X:" that MostrarDatos writes never appears: the panel keeps its
        // blank caption.
        QCOMPARE(v.lbldatos[0]->text(), QStringLiteral("Posición X:"));
        QVERIFY(avisos.isEmpty());
    }

    // With no stars a click still zooms: the view becomes 1000 wide and the surface stays all
    // background colour.
    void zoomSinEstrellas()
    {
        fmrInicial v;
        QStringList avisos;
        v.fijarAvisador([&](const QString &m) { avisos << m; });
        v.Combo1->setEditText(QStringLiteral("1000"));
        v.Form_Load(); // a count text outside the table: no stars
        QCOMPARE(v.estrellas.cuenta(), 0);
        // The centre pixel of the surface, the point the centre test zooms on.
        QTest::mouseClick(v.Espacio, Qt::LeftButton, {}, QPoint(208, 168));
        QVERIFY(todoDelColor(v.superficie().Image(), ColorPaleta(0)));
        QCOMPARE(v.superficie().escala().right() - v.superficie().escala().left(), 1000.0f);
        QVERIFY(avisos.isEmpty());
    }

    // With 500 stars a press alone leaves the view as it was; the release zooms to a box from -500
    // to 500 on both axes, and the result must match that view drawn step by step on a separate
    // surface.
    void clicEnElCentroDeLaVentana()
    {
        fmrInicial v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.Combo1->setCurrentIndex(9); // 500 stars
        emit v.Combo1->activated(9);
        QTest::mousePress(v.Espacio, Qt::LeftButton, {}, QPoint(208, 168));
        QCOMPARE(v.superficie().escala().left(), -3127.5f); // nothing before the release
        QTest::mouseRelease(v.Espacio, Qt::LeftButton, {}, QPoint(208, 168));
        const Escala &e = v.superficie().escala();
        QCOMPARE(e.left(), -500.0f);
        QCOMPARE(e.top(), 500.0f);
        QCOMPARE(e.right(), 500.0f);
        QCOMPARE(e.bottom(), -500.0f);
        // Column 208 is x 0, so this pixel lies on the vertical axis, drawn in palette colour 4.
        QCOMPARE(pixel(v.superficie(), 208, int(e.fila(-400))), ColorPaleta(4) & 0xffffff);
        int estrellasDentro = 0;
        for (int k = 0; k < 500; ++k) {
            const float x = float(v.estrellas[k].posicionX), y = float(v.estrellas[k].posicionY);
            estrellasDentro += x > -500 && x < 500 && y > -500 && y < 500;
        }
        // At least one star must be in view, so the image comparison covers stars and not only the
        // axes.
        QVERIFY(estrellasDentro > 0);
        // The same stars and axes, drawn step by step on a surface of our own.
        Superficie esperada;
        TablaEstrellas copia;
        std::vector<DatosEstrella> datos;
        for (int k = 0; k < 500; ++k)
            datos.push_back({v.estrellas[k].posicionX, v.estrellas[k].posicionY, v.estrellas[k].masa,
                             v.estrellas[k].color});
        llenarTabla(copia, esperada, datos);
        esperada.fijarBackColor(ColorPaleta(0));
        // Draws the same box directly, with no mouse, as the reference image.
        ampliarLiteral(esperada, copia, -500, 500, 500, -500);
        QCOMPARE(v.superficie().Image(), esperada.Image());
    }

    // A shifted right-button drag towards the upper left leaves an empty surface and a view with
    // right less than left; a left drag towards the upper left in that turned view must give an
    // upright one again.
    void arrastreHaciaArribaIzquierda()
    {
        fmrInicial v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTest::mousePress(v.Espacio, Qt::RightButton, Qt::ShiftModifier, QPoint(300, 250));
        QTest::mouseRelease(v.Espacio, Qt::RightButton, Qt::ShiftModifier, QPoint(100, 50));
        QVERIFY(todoDelColor(v.superficie().Image(), ColorPaleta(0)));
        QVERIFY(v.superficie().escala().right() < v.superficie().escala().left());
        // In the turned view a drag towards the screen's upper left is upright.
        QTest::mousePress(v.Espacio, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseRelease(v.Espacio, Qt::LeftButton, {}, QPoint(10, 10));
        const Escala &e = v.superficie().escala();
        QVERIFY(e.right() > e.left());
        QVERIFY(e.top() > e.bottom());
    }};

QTEST_MAIN(TstLista)
#include "tst_lista.moc"
