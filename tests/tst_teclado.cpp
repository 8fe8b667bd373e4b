// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the way back and reading the field: zoom back with Escape, the
// readout at the pointer, every action by keyboard, and what a screen reader
// is told.
#include "ImagenQt.h"
#include "ArchivoTabla.h"
#include "Campo.h"
#include "EspacioWidget.h"
#include "Fijos.h"
#include "FijosVentana.h"
#include "IconoCamara.h"
#include "Intensidad.h"
#include "Lectura.h"
#include "ListaEstrellasWidget.h"
#include "MapaGravitatorio.h"
#include "Paleta.h"
#include "SelectorCuenta.h"
#include "TextoNumero.h"
#include "fmrInicial.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolTip>
#include <QtTest>
#include <set>

namespace {

QAccessibleInterface *accesible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

class TstTeclado : public QObject
{
    Q_OBJECT

private slots:
    // Zoom, zoom, back, back: each picture on the way back is the picture
    // the zoom to that view drew, and the last the reset view's.
    void zoomYVuelta()
    {
        Ventana w(semilla(7, 500));
        QVERIFY(QTest::qWaitForWindowActive(&w.v));
        const Imagen inicio = w.v.superficie().Image();
        arrastre(w.v.Espacio, QPoint(100, 80), QPoint(300, 250));
        const Imagen primero = w.v.superficie().Image();
        const Escala vistaPrimera = w.v.superficie().escala();
        clic(w.v.Espacio, QPoint(150, 120));
        QVERIFY(w.v.superficie().Image() != primero);
        QCOMPARE(w.v.historial().cuantas(), 2);

        QTest::keyClick(&w.v, Qt::Key_Escape);
        QCOMPARE(w.v.superficie().Image(), primero);
        QCOMPARE(w.v.superficie().escala().left(), vistaPrimera.left());
        QCOMPARE(w.v.superficie().escala().bottom(), vistaPrimera.bottom());
        QTest::keyClick(&w.v, Qt::Key_Escape);
        QCOMPARE(w.v.superficie().Image(), inicio);
        QCOMPARE(w.v.superficie().escala().left(), -3127.5f);
        // At the reset view the key does nothing.
        QTest::keyClick(&w.v, Qt::Key_Escape);
        QCOMPARE(w.v.superficie().Image(), inicio);
        QVERIFY(w.avisos.isEmpty());

        // A new field forgets the way back.
        clic(w.v.Espacio, QPoint(200, 200));
        w.v.Combo1->setCurrentIndex(0);
        emit w.v.Combo1->activated(0);
        QVERIFY(w.v.historial().vacio());
        const Imagen nuevo = w.v.superficie().Image();
        QTest::keyClick(&w.v, Qt::Key_Escape);
        QCOMPARE(w.v.superficie().Image(), nuevo);
    }

    // An open drop-down list takes Escape for itself.
    void escapeCierraPrimeroLaLista()
    {
        Ventana w(semilla(8));
        QVERIFY(QTest::qWaitForWindowActive(&w.v));
        clic(w.v.Espacio, QPoint(200, 160));
        w.v.Combo1->showPopup();
        QWidget *lista = w.v.Combo1->view();
        QVERIFY(QTest::qWaitForWindowExposed(lista->window()));
        QTest::keyClick(lista, Qt::Key_Escape);
        QTRY_VERIFY(!lista->isVisible());
        QCOMPARE(w.v.historial().cuantas(), 1);
    }

    // From start to a saved snapshot, a zoom, a move and back, by keys only.
    void soloConElTeclado()
    {
        QTemporaryDir dir;
        const QString antes = QDir::currentPath();
        QDir::setCurrent(dir.path());
        Ventana w(semilla(9, 100));
        QVERIFY(QTest::qWaitForWindowActive(&w.v));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.v.Espacio));
        auto tab = [&](Qt::Key k = Qt::Key_Tab) { QTest::keyClick(QApplication::focusWidget(), k); };
        for (int i = 0; i < 6; ++i)
            tab(); // cmdMasiva, list, data panel, selector, "Dibujar Campos", camera
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.v.Picture1));
        QTest::keyClick(w.v.Picture1, Qt::Key_Space);
        QDir::setCurrent(antes);
        QCOMPARE(QImage(dir.filePath("Img.bmp")).convertToFormat(QImage::Format_RGB32), comoQImage(w.v.superficie().Image()));
        QVERIFY(QFile::remove(dir.filePath("Img.bmp")));
        QDir::setCurrent(dir.path());
        QTest::keyClick(w.v.Picture1, Qt::Key_Return);
        QDir::setCurrent(antes);
        QVERIFY(QFile::exists(dir.filePath("Img.bmp")));

        for (int i = 0; i < 3; ++i)
            tab(); // "Mapa Gravitatorio", the percentage, the surface
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.v.Espacio));
        const Imagen inicio = w.v.superficie().Image();
        QTest::keyClick(w.v.Espacio, Qt::Key_Return); // a click in the middle
        Escala e = w.v.superficie().escala();
        QCOMPARE(e.left(), -500.0f);
        QCOMPARE(e.top(), 500.0f);
        QCOMPARE(e.right(), 500.0f);
        QCOMPARE(e.bottom(), -500.0f);
        const Imagen centro = w.v.superficie().Image();
        QTest::keyClick(w.v.Espacio, Qt::Key_Right);
        e = w.v.superficie().escala();
        QCOMPARE(e.left(), -250.0f);
        QCOMPARE(e.right(), 750.0f);
        QTest::keyClick(w.v.Espacio, Qt::Key_Up);
        e = w.v.superficie().escala();
        QCOMPARE(e.top(), 750.0f);
        QCOMPARE(e.bottom(), -250.0f);
        QTest::keyClick(w.v.Espacio, Qt::Key_Plus); // re-centres, no further in
        e = w.v.superficie().escala();
        QCOMPARE(e.right() - e.left(), 1000.0f);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.v.Espacio, Qt::Key_Escape);
        QCOMPARE(w.v.superficie().Image(), centro);
        QTest::keyClick(w.v.Espacio, Qt::Key_Escape);
        QCOMPARE(w.v.superficie().Image(), inicio);
        QVERIFY(w.avisos.isEmpty());
    }

    // A zoom by keys is the zoom of a mouse click in the middle.
    void teclaComoClic()
    {
        Ventana a(semilla(10, 250)), b(semilla(10, 250));
        clic(a.v.Espacio, QPoint(208, 168));
        b.v.Espacio->setFocus();
        QTest::keyClick(b.v.Espacio, Qt::Key_Enter);
        QCOMPARE(b.v.superficie().Image(), a.v.superficie().Image());
        QCOMPARE(b.v.gesto.x1, a.v.gesto.x1);
        QCOMPARE(b.v.gesto.y2, a.v.gesto.y2);
    }

    // The readout's pull is the map's sum at a grid point, with its steps.
    void lecturaComoElMapa()
    {
        Escena e(25, 3);
        const Astros a = leerAstros(e.estrellas);
        const Rejilla r = Rejilla::delCampo(Herramienta::kPasoMapa);
        std::vector<float> s(std::size_t(r.puntos()));
        sumas(Camino::Plano, r, a, s.data());
        for (int i : {0, 1000, 25000, 50952}) {
            const float x = r.xs[std::size_t(i / r.filas())], y = r.ys[std::size_t(i % r.filas())];
            QCOMPARE(sumaEnPunto(x, y, a), s[std::size_t(i)]);
            const QString texto = QString::fromStdString(textoLectura(e.estrellas, x, y));
            QVERIFY2(texto.contains(QStringLiteral("Intensidad: ") + QString::fromStdString(textoSingle(s[std::size_t(i)]))), qPrintable(texto));
        }
    }

    void lecturaDeUnaEstrella()
    {
        Superficie s;
        vistaInicial(s);
        TablaEstrellas t;
        llenarTabla(t, s, {{0, 0, 1.99E+30, 12}});
        // 1.99E+30 kg at distance 1000 pulls 132732994715648.
        QCOMPARE(textoLectura(t, 1000, 0), std::string("X: 1000   Y: 0\nIntensidad: 1.32733E+14\nTira más: Estrella 0"));
        QCOMPARE(textoLectura(t, 0, 0), std::string("X: 0   Y: 0")); // on the star
        llenarTabla(t, s, {{0, 0, 1.99E+30, 12}, {0, 0, 1.99E+30, 3}, {0, 300, 1.99E+30, 3}});
        QVERIFY(textoLectura(t, -0.5f, 2000.5f).ends_with("Tira más: Estrella 2"));
        QVERIFY(textoLectura(t, 0.5f, -10.5f).ends_with("Tira más: Estrella 0")); // tie: lower
        TablaEstrellas vacia;
        vacia.redimensionar(0);
        QCOMPARE(textoLectura(vacia, 12.5f, -3), std::string("X: 12.5   Y: -3"));
    }

    // The tool tip follows the pointer and never enters the picture.
    void lecturaEnLaVentana()
    {
        Ventana w(semilla(11, 10));
        QVERIFY(QTest::qWaitForWindowActive(&w.v));
        const Imagen antes = w.v.superficie().Image();
        QTest::mouseMove(w.v.Espacio, QPoint(208, 168));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString::fromStdString(textoLectura(w.v.estrellas, 0, 0)));
        QTest::mouseMove(w.v.Espacio, QPoint(10, 10));
        const QPointF p = w.v.Espacio->mundoEnPixel(QPoint(10, 10));
        QTRY_COMPARE(QToolTip::text(), QString::fromStdString(textoLectura(w.v.estrellas, float(p.x()), float(p.y()))));
        QCOMPARE(w.v.superficie().Image(), antes);
    }

    void accesibilidad()
    {
        Ventana w(semilla(12, 10));
        struct Caso
        {
            QWidget *control;
            QAccessible::Role rol;
            QString nombre;
        };
        const Caso casos[] = {
            {w.v.Picture1, QAccessible::Button, QStringLiteral("Tomar Fotografía")},
            {w.v.lstaestellas, QAccessible::List, QStringLiteral("Seleccionar Estrella")},
            {w.v.ProgressBar1, QAccessible::ProgressBar, QStringLiteral("Progreso del cálculo")},
            {w.v.txttanto, QAccessible::EditableText, QStringLiteral("Porcentaje realizado")},
            {w.v.cmdMapa, QAccessible::Button, QStringLiteral("Mapa Gravitatorio")},
            {w.v.Espacio, QAccessible::Client, QStringLiteral("Espacio")},
        };
        for (const Caso &c : casos) {
            QAccessibleInterface *i = accesible(c.control);
            QVERIFY(i);
            QCOMPARE(i->text(QAccessible::Name), c.nombre);
            QCOMPARE(i->role(), c.rol);
        }
        // The selector: on Linux a screen reader names a combo box by the
        // label it is labelled by, and reads its text as its value.
        QCOMPARE(w.v.Label2->buddy(), static_cast<QWidget *>(w.v.Combo1));
        QCOMPARE(w.v.Combo1->accessibleName(), QStringLiteral("Nº Estrellas"));
        QCOMPARE(accesible(w.v.Combo1)->role(), QAccessible::ComboBox);
        bool etiquetado = false;
        for (const auto &[otro, relacion] : accesible(w.v.Combo1)->relations(QAccessible::Label))
            etiquetado = etiquetado || (otro->object() == w.v.Label2 && otro->text(QAccessible::Name) == "Nº Estrellas");
        QVERIFY(etiquetado);
        QVERIFY(accesible(w.v.Picture1)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // The surface says what it shows now.
        QString d = accesible(w.v.Espacio)->text(QAccessible::Description);
        QVERIFY2(d.contains(QStringLiteral("10 estrellas")) && d.contains(QStringLiteral("x de −3127,5 a 3127,5"))
                     && d.contains(QStringLiteral("estrellas y ejes")),
                 qPrintable(d));
        QTest::mouseClick(w.v.cmdMapa, Qt::LeftButton);
        QVERIFY(accesible(w.v.Espacio)->text(QAccessible::Description).contains(QStringLiteral("mapa gravitatorio")));
        QTest::mouseClick(w.v.cmdcampos, Qt::LeftButton);
        QVERIFY(accesible(w.v.Espacio)->text(QAccessible::Description).contains(QStringLiteral("y los campos")));
        clic(w.v.Espacio, QPoint(208, 168));
        d = accesible(w.v.Espacio)->text(QAccessible::Description);
        QVERIFY2(d.contains(QStringLiteral("x de −500 a 500")) && d.contains(QStringLiteral("estrellas y ejes")),
                 qPrintable(d));

        // The data labels read as they show; the colour is told in words.
        w.v.lstaestellas->setCurrentRow(3);
        for (QLabel *l : w.v.lbldatos)
            QCOMPARE(accesible(l)->text(QAccessible::Name), l->text());
        QCOMPARE(accesible(w.v.lbldatos[3])->text(QAccessible::Description),
                 QStringLiteral("Color de la estrella: ") + QString::fromStdString(nombreColor(ColorPaleta(w.v.estrellas[3].color))));
    }

    // Every control that takes focus shows it: the surface (once the
    // keyboard brought it there), the camera and the borderless percentage
    // box draw a dotted mark over what they show otherwise.
    void marcasDeFoco()
    {
        Ventana w(semilla(13, 10));
        QVERIFY(QTest::qWaitForWindowActive(&w.v));
        for (QWidget *c : {static_cast<QWidget *>(w.v.Picture1), static_cast<QWidget *>(w.v.txttanto),
                           static_cast<QWidget *>(w.v.Espacio)}) {
            w.v.cmdMasiva->setFocus(Qt::TabFocusReason);
            const QImage sin = c->grab().toImage();
            c->setFocus(Qt::TabFocusReason);
            QVERIFY(c->hasFocus());
            const QImage con = c->grab().toImage();
            QVERIFY2(con != sin, c->metaObject()->className());
        }
        // The focus the surface gets when the window opens shows nothing.
        w.v.cmdMasiva->setFocus(Qt::TabFocusReason);
        w.v.Espacio->setFocus(Qt::OtherFocusReason);
        QVERIFY(w.v.Espacio->hasFocus());
        const QImage abierta = w.v.Espacio->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(abierta, comoQImage(w.v.superficie().Image()));
    }

    void nombresDeColores()
    {
        QCOMPARE(nombreColor(ColorPaleta(12)), std::string("rojo"));
        QCOMPARE(nombreColor(ColorPaleta(0)), std::string("negro"));
        QCOMPARE(nombreColor(ColorPaleta(15)), std::string("blanco"));
        std::set<std::string> distintos;
        for (int n = 0; n < 16; ++n)
            distintos.insert(nombreColor(ColorPaleta(n)));
        QCOMPARE(distintos.size(), std::size_t(16));
        QVERIFY(nombreColor(colorDe(1, 2, 3)).empty());
    }
};

QTEST_MAIN(TstTeclado)
#include "tst_teclado.moc"
