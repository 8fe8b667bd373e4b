// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader unasked, action by action: each
// sentence shown by the notification object (an accessibility "show" event
// with the sentence as its name), the list's rows and the data panel's group
// described, the drawing's description after each action, the keyboard's
// cursor told as the pointer's tool tip, and none of it on the picture.
#include "Accesibles.h"
#include "Fijos.h"
#include "FijosVentana.h"
#include "ImagenQt.h"
#include "IconoCamara.h"
#include "Inspeccion.h"
#include "Lectura.h"
#include "ListaEstrellasWidget.h"
#include "Palabras.h"
#include "SelectorCuenta.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

class TstAnuncios : public QObject
{
    Q_OBJECT

private slots:

    void cadaAccion()
    {
        QTemporaryDir dir;
        const QString antes = QDir::currentPath();
        QDir::setCurrent(dir.path());
        Ventana w(semilla(3, 10));
        QVERIFY(QTest::qWaitForWindowActive(&w.v));
        const TablaEstrellas &t = w.v.estrellas;
        QSignalSpy oidos(w.v.anunciador, &Anunciador::anunciado);
        auto ultimo = [&] { return oidos.isEmpty() ? QString() : oidos.last().first().toString(); };

        // The rows read with their stars' data, the panel before any is shown.
        QCOMPARE(w.v.lstaestellas->count(), 10);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(w.v.lstaestellas->item(k)->data(Qt::AccessibleDescriptionRole).toString(), q(Palabras::estrella(t[k], k)));
        QAccessibleInterface *grupo = QAccessible::queryAccessibleInterface(w.v.grupoDatos);
        QCOMPARE(grupo->role(), QAccessible::Grouping);
        QCOMPARE(grupo->text(QAccessible::Name), QStringLiteral("Datos de la estrella"));
        QCOMPARE(grupo->text(QAccessible::Description), q(Palabras::panelVacio()));

        w.v.cmdMasiva->click();
        const int masiva = Herramienta::IndiceMasiva(t);
        QCOMPARE(ultimo(), q(Palabras::estrellaMasiva(t[masiva], masiva)));
        QCOMPARE(grupo->text(QAccessible::Description), q(Palabras::panel(t, masiva)));

        w.v.lstaestellas->setCurrentRow(4);
        QCOMPARE(ultimo(), QStringLiteral("Estrella 4 marcada en el espacio"));
        QCOMPARE(grupo->text(QAccessible::Description), q(Palabras::panel(t, 4)));

        auto descripcion = [&] { return QAccessible::queryAccessibleInterface(w.v.Espacio)->text(QAccessible::Description); };
        w.v.cmdMapa->click();
        QVERIFY2(ultimo().startsWith(QStringLiteral("Mapa gravitatorio dibujado. Atracción más fuerte en x ")), qPrintable(ultimo()));
        QVERIFY(descripcion().endsWith(QStringLiteral("muestra el mapa gravitatorio; semilla 3. ") + ultimo()));
        const QString mapa = ultimo();
        w.v.cmdcampos->click();
        QVERIFY2(ultimo().startsWith(QStringLiteral("Campos dibujados: ")), qPrintable(ultimo()));
        QVERIFY(descripcion().endsWith(QStringLiteral("y los campos; semilla 3. ") + mapa + ". " + ultimo()));

        w.v.Picture1->click();
        QCOMPARE(ultimo(), QStringLiteral("Fotografía guardada en «%1»").arg(QDir(dir.path()).absoluteFilePath("Img.bmp")));

        clic(w.v.Espacio, QPoint(208, 168));
        QCOMPARE(ultimo(), QStringLiteral("Vista ampliada: x de −500 a 500, y de −500 a 500"));
        QVERIFY(descripcion().contains(QStringLiteral("vista: x de −500 a 500, y de −500 a 500; muestra estrellas y ejes")));
        QTest::keyClick(&w.v, Qt::Key_Escape);
        QCOMPARE(ultimo(), QStringLiteral("Vista anterior: x de −3127,5 a 3127,5, y de −2527,5 a 2527,5"));
        w.v.desplazarVista(1, 0);
        QVERIFY(ultimo().startsWith(QStringLiteral("Vista desplazada: x de ")));

        w.v.Combo1->setCurrentIndex(w.v.Combo1->findText("25"));
        emit w.v.Combo1->Click();
        QCOMPARE(ultimo(), QStringLiteral("Campo nuevo: 25 estrellas, semilla %1").arg(*w.v.semilla()));

        // A failure is told by its box, not by a sentence besides.
        const qsizetype dichos = oidos.size();
        QVERIFY(QFile::remove(dir.filePath("Img.bmp")));
        QVERIFY(QDir(dir.path()).mkdir("Img.bmp"));
        w.v.Picture1->click();
        QCOMPARE(w.avisos.size(), 1);
        QCOMPARE(oidos.size(), dichos);
        QDir::setCurrent(antes);
    }

    // L switches the cursor on at the middle pixel; Shift and the arrows
    // move it; each reading is the pointer's tool tip there. It is drawn on
    // the screen over the image, never into it.
    void cursorDeTeclado()
    {
        Ventana w(semilla(5, 30));
        QVERIFY(QTest::qWaitForWindowActive(&w.v));
        w.v.Espacio->setFocus(Qt::TabFocusReason);
        QSignalSpy oidos(w.v.anunciador, &Anunciador::anunciado);
        auto ultimo = [&] { return oidos.isEmpty() ? QString() : oidos.last().first().toString(); };
        const Imagen imagen = w.v.superficie().Image();
        auto lectura = [&](QPoint p) {
            const QPointF m = w.v.Espacio->mundoEnPixel(p);
            return q(textoLectura(w.v.estrellas, float(m.x()), float(m.y())));
        };
        QTest::keyClick(w.v.Espacio, Qt::Key_L);
        QCOMPARE(ultimo(), q(Palabras::cursor(true)) + ". " + lectura(QPoint(208, 168)));
        QTest::keyClick(w.v.Espacio, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(ultimo(), lectura(QPoint(211, 168)));
        QTest::keyClick(w.v.Espacio, Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(ultimo(), lectura(QPoint(211, 201)));
        QVERIFY(ultimo().contains(QStringLiteral("Tira más: Estrella ")));

        // On the screen a cross around the cursor's pixel; not in the image.
        const QImage pantalla = w.v.Espacio->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage propia = comoQImage(imagen);
        QVERIFY(pantalla.pixel(211 + 4, 201) != propia.pixel(211 + 4, 201));
        QCOMPARE(pantalla.pixel(211, 201), propia.pixel(211, 201));
        QCOMPARE(w.v.superficie().Image(), imagen);

        QTest::keyClick(w.v.Espacio, Qt::Key_L);
        QCOMPARE(ultimo(), q(Palabras::cursor(false)));
        const QImage sin = w.v.Espacio->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(sin.pixel(211 + 4, 201), propia.pixel(211 + 4, 201));
        // The arrows alone still move the view.
        QTest::keyClick(w.v.Espacio, Qt::Key_Right);
        QVERIFY(ultimo().startsWith(QStringLiteral("Vista desplazada")));
    }

    // With no reader listening, the notification object stays hidden
    // (showing a widget asks the X server where the pointer is) and holds
    // the last sentence for a reader that comes later; a reader hears each
    // as the object shows (tst_lectorpantalla, lector_orca).
    void sinLectorNadaSeMuestra()
    {
        Ventana w(semilla(3, 10));
        QVERIFY(QTest::qWaitForWindowActive(&w.v));
        QVERIFY(!QAccessible::isActive());
        Anunciador *a = w.v.anunciador;
        QSignalSpy oidos(a, &Anunciador::anunciado);
        w.v.cmdMasiva->click();
        w.v.cmdMasiva->click();
        QCOMPARE(oidos.count(), 2);
        const int masiva = Herramienta::IndiceMasiva(w.v.estrellas);
        QCOMPARE(a->texto(), q(Palabras::estrellaMasiva(w.v.estrellas[masiva], masiva)));
        QVERIFY(a->isHidden());
        QCOMPARE(QAccessible::queryAccessibleInterface(a)->text(QAccessible::Name), a->texto());
    }
};

QTEST_MAIN(TstAnuncios)
#include "tst_anuncios.moc"
