// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded, reproducible random walk through the real window with real Qt
// events. After every action it checks what must always hold. Set
// VELMORA_SEMILLA and VELMORA_ACCIONES to replay or to run longer; a failure
// prints its seed and the actions that led to it.
#include "ImagenQt.h"
#include "EspacioWidget.h"
#include "IconoCamara.h"
#include "ListaEstrellasWidget.h"
#include "SelectorCuenta.h"
#include "fmrInicial.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <random>

// Drives one window through a seeded sequence of actions and checks the invariants after each one.
// Only the first broken check is kept, and it ends the walk.
class TstAcciones : public QObject
{
    Q_OBJECT

private:
    // Created and deleted inside caminata.
    fmrInicial *v = nullptr;
    // Messages from the window's notifier; each one must start with "No se pudo guardar", or
    // invariantes counts it as a handler error.
    QStringList avisos;
    // One line per action, written before the action is sent, so the failing action is the last
    // line.
    QStringList registro;
    std::mt19937 rng;
    QTemporaryDir escribible;
    // A write of "Img.bmp" here meets the directory made in initTestCase, so a snapshot to this
    // folder must fail.
    QTemporaryDir bloqueado; // holds a folder named "Img.bmp"
    QString directorioOriginal;

    // Returns 0..n-1 from rng() modulo n; n must be above zero, so azar(4) gives 0, 1, 2 or 3.
    int azar(int n) { return int(rng() % unsigned(n)); }

    QPoint puntoEnEspacio()
    {
        // Anywhere on the surface, its edges and corners more often.
        const int w = v->Espacio->width(), h = v->Espacio->height();
        // Cases 0 and 1 put the point on a vertical or a horizontal edge, cases 2 and 3 anywhere,
        // so half the points lie on an edge, and on a corner when the other coordinate also lands
        // at 0 or the far end.
        switch (azar(4)) {
        case 0:
            return QPoint(azar(2) ? 0 : w - 1, azar(h));
        case 1:
            return QPoint(azar(w), azar(2) ? 0 : h - 1);
        default:
            return QPoint(azar(w), azar(h));
        }
    }

    Qt::MouseButton boton()
    {
        const Qt::MouseButton b[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return b[azar(3)];
    }

    Qt::KeyboardModifiers modificadores()
    {
        const Qt::KeyboardModifiers m[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                           Qt::AltModifier};
        return m[azar(4)];
    }

    void accion()
    {
        // Picks an action by bands of azar(100): under 8 combo arrow key, 13 combo pick, 20
        // typing, 35 list, 40 mass search, 42 map, 44 fields, 50 snapshot, 70 drag, 78 double
        // click, 85 lone release, 90 lone press, 95 keys in the window, else label clicks.
        const int tipo = azar(100);
        if (tipo < 8) {
            const Qt::Key k = azar(2) ? Qt::Key_Down : Qt::Key_Up;
            registro << QStringLiteral("combo tecla %1").arg(k == Qt::Key_Down ? "abajo" : "arriba");
            v->Combo1->setFocus();
            QTest::keyClick(v->Combo1, k);
        } else if (tipo < 13) {
            const int i = azar(v->Combo1->count());
            registro << QStringLiteral("combo elegir %1").arg(i);
            // As the popup does when an entry is clicked.
            v->Combo1->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, so the signal is sent by hand to reach the
            // handler as a real choice would.
            emit v->Combo1->activated(i);
        } else if (tipo < 20) {
            // Includes letters, a leading space, a leading zero and an empty text, as well as
            // plain counts.
            const char *textos[] = {"0", "1000", "abc", " 10", "500", "2", "", "010"};
            const QString t = QString::fromLatin1(textos[azar(8)]);
            const bool enter = azar(2);
            registro << QStringLiteral("combo escribir '%1'%2").arg(t, enter ? " + Enter" : "");
            v->Combo1->setFocus();
            // Selecting everything first makes the typed text replace the current entry instead of
            // adding to it.
            v->Combo1->lineEdit()->selectAll();
            QTest::keyClicks(v->Combo1, t);
            if (enter)
                QTest::keyClick(v->Combo1, Qt::Key_Return);
            if (azar(2)) {
                registro << QStringLiteral("cargar con el texto escrito");
                v->Form_Load(); // a text outside the count table can reach a load this way
            }
        } else if (tipo < 35) {
            QListWidget *l = v->lstaestellas;
            // With rows present, three times in four a row is clicked; otherwise an empty-area
            // click or an arrow key, half and half.
            if (l->count() > 0 && azar(4)) {
                const int fila = azar(l->count());
                // Scrolling first puts the row inside the viewport, so its visualItemRect centre
                // is a point that can be clicked.
                l->scrollToItem(l->item(fila));
                registro << QStringLiteral("lista clic fila %1").arg(fila);
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
            } else if (azar(2)) {
                registro << QStringLiteral("lista clic vacio");
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(5, l->viewport()->height() - 2));
            } else {
                const Qt::Key k = azar(2) ? Qt::Key_Down : Qt::Key_Up;
                registro << QStringLiteral("lista tecla %1").arg(int(k));
                l->setFocus();
                QTest::keyClick(l, k);
            }
        } else if (tipo < 40) {
            registro << QStringLiteral("Busc.-Masiva");
            QTest::mouseClick(v->cmdMasiva, Qt::LeftButton);
        } else if (tipo < 42) {
            registro << QStringLiteral("Mapa Gravitatorio");
            QTest::mouseClick(v->cmdMapa, Qt::LeftButton);
        } else if (tipo < 44) {
            registro << QStringLiteral("Dibujar Campos");
            QTest::mouseClick(v->cmdcampos, Qt::LeftButton);
        } else if (tipo < 50) {
            // Two snapshots in three go to the writable folder.
            const bool ok = azar(3) != 0;
            registro << QStringLiteral("foto en %1").arg(ok ? "directorio escribible" : "directorio bloqueado");
            // The snapshot lands in the current directory, so it is switched for the click and
            // restored right after, before anything else runs.
            QDir::setCurrent(ok ? escribible.path() : bloqueado.path());
            const int antes = avisos.size();
            QTest::mouseClick(v->Picture1, Qt::LeftButton);
            QDir::setCurrent(directorioOriginal);
            if (ok) {
                comprobar(avisos.size() == antes, "a snapshot to a writable folder failed");
                const QImage f(escribible.filePath("Img.bmp"));
                // The written file is converted to RGB32 before it is compared with the surface's
                // image.
                comprobar(f.convertToFormat(QImage::Format_RGB32) == comoQImage(v->superficie().Image()),
                          "the snapshot differs from the image");
            } else {
                // Exactly one new warning, and it must be the save failure.
                comprobar(avisos.size() == antes + 1 && avisos.last().startsWith("No se pudo guardar"),
                          "an unwritable snapshot was not reported");
                comprobar(QFileInfo(bloqueado.filePath("Img.bmp")).isDir(), "the folder in the way changed");
            }
        } else if (tipo < 70) {
            const QPoint a = puntoEnEspacio();
            // One drag in three releases where it pressed, which makes it a click without
            // movement.
            const QPoint b = azar(3) == 0 ? a : puntoEnEspacio();
            const Qt::MouseButton bt = boton();
            const Qt::KeyboardModifiers m = modificadores();
            registro << QStringLiteral("arrastre %1,%2 -> %3,%4 boton %5").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(int(bt));
            QTest::mousePress(v->Espacio, bt, m, a);
            QTest::mouseRelease(v->Espacio, bt, m, b);
        } else if (tipo < 78) {
            const QPoint a = puntoEnEspacio();
            registro << QStringLiteral("doble clic %1,%2").arg(a.x()).arg(a.y());
            QTest::mouseDClick(v->Espacio, boton(), modificadores(), a);
        } else if (tipo < 85) {
            const QPoint a = puntoEnEspacio();
            registro << QStringLiteral("suelta sin presion %1,%2").arg(a.x()).arg(a.y());
            // A release with no press before it, and below a press with no release, test handlers
            // that get unmatched mouse events.
            QTest::mouseRelease(v->Espacio, boton(), modificadores(), a);
        } else if (tipo < 90) {
            const QPoint a = puntoEnEspacio();
            registro << QStringLiteral("presion sola %1,%2").arg(a.x()).arg(a.y());
            QTest::mousePress(v->Espacio, boton(), modificadores(), a);
        } else if (tipo < 95) {
            registro << QStringLiteral("teclas en la ventana");
            QTest::keyClicks(v->txttanto, "x1");
            QTest::keyClick(v, Qt::Key_Tab);
            QTest::keyClick(v, Qt::Key_Escape);
        } else {
            registro << QStringLiteral("clic en etiquetas");
            QTest::mouseClick(v->lbldatos[std::size_t(azar(6))], Qt::LeftButton);
            QTest::mouseClick(v->lblPizarra, Qt::LeftButton);
        }
        // Lets queued events run, so the invariants see the state the action left behind.
        QCoreApplication::processEvents();
    }

    // Holds only the text of the first failed check; while it is not empty the walk stops.
    QString fallo;
    void comprobar(bool condicion, const char *que)
    {
        if (!condicion && fallo.isEmpty())
            fallo = QString::fromLatin1(que);
    }

    void invariantes()
    {
        const int n = v->estrellas.cuenta();
        // For n stars the table ends at index n: with n = 3, slots 0 to 2 are occupied and slot 3
        // is empty.
        comprobar(v->estrellas.ultimoIndice() == n, "the table has n + 1 slots");
        comprobar(!v->estrellas.ocupada(n), "slot n is empty");
        for (int k = 0; k < n; ++k)
            comprobar(v->estrellas.ocupada(k), "slots 0..n-1 hold stars");
        comprobar(v->lstaestellas->count() == n, "the list has n rows");
        comprobar(v->ProgressBar1->value() == 0, "the progress bar is at rest");
        comprobar(v->progreso().Value() == 0, "the progress value is at rest");
        const QString t = v->txttanto->text();
        comprobar(t.isEmpty() || t == QStringLiteral("Realizado: 100%"),
                  "the progress text is finished");
        for (const QString &a : avisos)
            comprobar(a.startsWith(QStringLiteral("No se pudo guardar")), "a handler hit a run-time error");
        // The ten count entries must stay exactly ten, whatever text was typed or entered.
        comprobar(v->Combo1->count() == 10, "typed texts never become entries");
        const Escala &e = v->superficie().escala();
        // A view with equal left and right, or equal top and bottom, would have no width or no
        // height.
        comprobar(e.left() != e.right() && e.top() != e.bottom(), "the view has a size");
    }

private slots:
    void initTestCase()
    {
        directorioOriginal = QDir::currentPath();
        QVERIFY(QDir(bloqueado.path()).mkdir("Img.bmp"));
    }

    void caminata()
    {
        // Without the variables the seed is 20261213 and the walk runs 3000 actions.
        const quint32 semilla = qEnvironmentVariableIsSet("VELMORA_SEMILLA")
                                    ? quint32(qEnvironmentVariableIntValue("VELMORA_SEMILLA"))
                                    : 20261213u;
        const int acciones = qEnvironmentVariableIsSet("VELMORA_ACCIONES")
                                 ? qEnvironmentVariableIntValue("VELMORA_ACCIONES")
                                 : 3000;
        rng.seed(semilla);
        v = new fmrInicial;
        // The star fields follow the seed too, so a run replays exactly.
        v->azar().usarSemillaFija(semilla);
        v->Form_Load();
        // The notifier is set after the first load, so only messages from the walk itself are
        // collected.
        v->fijarAvisador([this](const QString &m) { avisos << m; });
        v->show();
        // Mouse and key events need a window that is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(v));
        int hechas = 0;
        // hechas counts the actions run, including the one that failed.
        for (; hechas < acciones && fallo.isEmpty(); ++hechas) {
            accion();
            invariantes();
        }
        if (!fallo.isEmpty()) {
            // registro.size() is the number of actions sent, so the report names the failing
            // action's position and then lists every action that led to it.
            const QString informe = QStringLiteral("%1 (semilla %2, acción %3)\n%4")
                                        .arg(fallo).arg(semilla).arg(registro.size())
                                        .arg(registro.join(QLatin1Char('\n')));
            // The window is deleted before QFAIL, which leaves this function.
            delete v;
            QFAIL(qPrintable(informe));
        }
        qInfo("%d actions with seed %u passed", hechas, semilla);
        delete v;
    }
};

QTEST_MAIN(TstAcciones)
#include "tst_acciones.moc"
