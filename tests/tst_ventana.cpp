// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImagenQt.h"
#include "EspacioWidget.h"
#include "IconoCamara.h"
#include "ListaEstrellasWidget.h"
#include "SelectorCuenta.h"
#include "Paleta.h"
#include "TraduccionesQt.h"
#include "Accesibles.h"
#include "fmrInicial.h"

#include <QMessageBox>
#include <QWheelEvent>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <sys/stat.h>

class TstVentana : public QObject
{
    Q_OBJECT

private:
    // Window under test, created in init and deleted in cleanup; it is null between tests.
    fmrInicial *v = nullptr;
    // Messages the window reports, collected in order: fotografia expects none, and
    // fotografiaBloqueada expects exactly one.
    QStringList avisos;

    void elegir(const QString &texto)
    {
        // Choosing an entry of the list, as the keyboard or the popup does.
        const int i = v->Combo1->findText(texto);
        // If the text is not in the list, QVERIFY records the failure and leaves the helper before
        // an index of -1 is used.
        QVERIFY(i >= 0);
        v->Combo1->setCurrentIndex(i);
        // setCurrentIndex does not emit activated; only user interaction does, so it is emitted by
        // hand so that the window reacts as it would to a real choice.
        emit v->Combo1->activated(i);
    }

private slots:
    void init()
    {
        avisos.clear();
        v = new fmrInicial;
        // The lambda captures this; it stays valid because the window is deleted in cleanup,
        // before the test object is.
        v->fijarAvisador([this](const QString &m) { avisos << m; });
        v->show();
        // Waiting until the window is exposed makes geometry, visibility and focus real before any
        // check.
        QVERIFY(QTest::qWaitForWindowExposed(v));
    }
    void cleanup()
    {
        delete v;
        v = nullptr;
    }

    void ventana()
    {
        QCOMPARE(v->windowTitle(), QStringLiteral("Velmora 2"));
        QCOMPARE(v->size(), QSize(661, 338));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(v->minimumSize(), v->maximumSize());
        const Qt::WindowFlags f = v->windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    }

    void controles_data()
    {
        QTest::addColumn<QString>("nombre");
        // Each box is the widget's geometry(), which is relative to its parent.
        QTest::addColumn<QRect>("caja");
        QTest::addRow("txttanto") << "txttanto" << QRect(432, 232, 137, 19);
        QTest::addRow("ProgressBar1") << "ProgressBar1" << QRect(432, 256, 137, 9);
        QTest::addRow("cmdMapa") << "cmdMapa" << QRect(432, 104, 97, 17);
        QTest::addRow("Picture1") << "Picture1" << QRect(536, 72, 18, 18);
        QTest::addRow("cmdcampos") << "cmdcampos" << QRect(432, 88, 97, 17);
        QTest::addRow("Combo1") << "Combo1" << QRect(600, 48, 57, 21);
        QTest::addRow("lstaestellas") << "lstaestellas" << QRect(576, 88, 89, 238);
        QTest::addRow("cmdMasiva") << "cmdMasiva" << QRect(432, 72, 97, 17);
        QTest::addRow("Espacio") << "Espacio" << QRect(8, 0, 417, 337);
        QTest::addRow("lblPizarra") << "lblPizarra" << QRect(432, 128, 139, 97);
        QTest::addRow("lbldatos5") << "lbldatos5" << QRect(600, 16, 57, 17);
        QTest::addRow("Label2") << "Label2" << QRect(600, 32, 57, 17);
        QTest::addRow("lbldatos4") << "lbldatos4" << QRect(424, 48, 153, 17);
        QTest::addRow("lbldatos3") << "lbldatos3" << QRect(608, 0, 49, 17);
        QTest::addRow("lbldatos2") << "lbldatos2" << QRect(424, 16, 169, 33);
        QTest::addRow("lbldatos1") << "lbldatos1" << QRect(544, 0, 65, 17);
        QTest::addRow("Label1") << "Label1" << QRect(568, 72, 93, 13);
        QTest::addRow("lbldatos0") << "lbldatos0" << QRect(424, 0, 121, 17);
    }
    void controles()
    {
        QFETCH(QString, nombre);
        QFETCH(QRect, caja);
        QWidget *w = nullptr;
        if (nombre.startsWith("lbldatos"))
            w = v->lbldatos[nombre.back().digitValue()];
        else
            w = QHash<QString, QWidget *>{{"txttanto", v->txttanto}, {"ProgressBar1", v->ProgressBar1},
                                          {"cmdMapa", v->cmdMapa},   {"Picture1", v->Picture1},
                                          {"cmdcampos", v->cmdcampos}, {"Combo1", v->Combo1},
                                          {"lstaestellas", v->lstaestellas}, {"cmdMasiva", v->cmdMasiva},
                                          {"Espacio", v->Espacio},   {"lblPizarra", v->lblPizarra},
                                          {"Label2", v->Label2},     {"Label1", v->Label1}}
                    .value(nombre);
        // A name missing from the hash yields nullptr from value(), so this catches a mistyped
        // row.
        QVERIFY(w);
        QCOMPARE(w->geometry(), caja);
        // Every caption is readable inside its box.
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty()) {
            // The height the caption needs when wrapped at the label's content width; one pixel of
            // slack absorbs rounding in the metrics.
            const QRect necesita = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap,
                                                                 l->text());
            QVERIFY2(necesita.height() <= l->contentsRect().height() + 1,
                     qPrintable(l->text() + " " + QString::number(necesita.height())));
        }
        if (auto *b = qobject_cast<QPushButton *>(w))
            QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) <= b->width() - 4);
    }

    void contenidoInicial()
    {
        QCOMPARE(v->cmdMapa->text(), QStringLiteral("Mapa Gravitatorio"));
        QCOMPARE(v->cmdcampos->text(), QStringLiteral("Dibujar Campos"));
        QCOMPARE(v->cmdMasiva->text(), QStringLiteral("Busc.-Masiva"));
        QCOMPARE(v->Label1->text(), QStringLiteral("Seleccionar Estrella"));
        QCOMPARE(v->Label2->text(), QStringLiteral("Nº Estrellas"));
        const QStringList captions{"Posición X:", "Y :", "Masa", "Color :", "Velocidad :", "Nº:"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(v->lbldatos[i]->text(), captions[i]);
        QCOMPARE(v->cmdMapa->toolTip(), QStringLiteral("Muestra la intensidad de las cuencas gravitorias"));
        QCOMPARE(v->cmdcampos->toolTip(), QStringLiteral("Dibuja los campos gravitatorios de los cuerpos"));
        QCOMPARE(v->cmdMasiva->toolTip(), QStringLiteral("Busca la Estrella más masiva"));
        QCOMPARE(v->Picture1->toolTip(), QStringLiteral("Tomar Fotografía"));
        QCOMPARE(v->lbldatos[2]->toolTip(), QStringLiteral("\"Masa de Sol \" ~=  1.99E+30"));
        QCOMPARE(v->lbldatos[2]->toolTip().size(), 27);
        const QString aviso = QString::fromUtf8(fmrInicial::kAviso);
        // Pinning the length and the number of quotes catches any edit to the message text.
        QCOMPARE(aviso.size(), 161);
        QCOMPARE(aviso.count(QLatin1Char('"')), 3);
        QCOMPARE(v->lblPizarra->text(), aviso);
        QVERIFY(v->lblPizarra->isHidden());
        QVERIFY(v->txttanto->text().isEmpty());
        QCOMPARE(v->ProgressBar1->value(), 0);
        QCOMPARE(v->ProgressBar1->maximum(), 100);
        for (const LineaMarcador &l : v->superficie().lineas())
            QVERIFY(!l.visible);
        QCOMPARE(v->Combo1->currentText(), QStringLiteral("10"));
        QStringList entradas;
        for (int i = 0; i < v->Combo1->count(); ++i)
            entradas << v->Combo1->itemText(i);
        QCOMPARE(entradas, (QStringList{"2", "3", "5", "7", "10", "25", "50", "100", "250", "500"}));
        QCOMPARE(v->lbldatos[0]->palette().color(QPalette::Window), QColor(255, 192, 128));
        QCOMPARE(v->lstaestellas->palette().color(QPalette::Base), QColor(255, 224, 192));
        QCOMPARE(v->lblPizarra->palette().color(QPalette::Window), QColor(0, 64, 0));
        // A 16-colour icon: the palette's colours on the box's own.
        const QImage camara = IconoCamara::imagen();
        QCOMPARE(camara.size(), QSize(16, 16));
        QSet<QRgb> colores;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                colores.insert(camara.pixel(x, y) & 0xffffff);
        // At most 17 distinct colours are allowed: the 16 palette entries plus the 0xc0c0c0 grey
        // that is also accepted below.
        QVERIFY(colores.size() > 3 && colores.size() <= 17);
        for (QRgb c : colores) {
            bool dePaleta = c == 0xc0c0c0u;
            for (int n = 0; n < 16; ++n)
                dePaleta = dePaleta || (ColorPaleta(n) & 0xffffff) == c;
            QVERIFY(dePaleta);
        }
    }

    void primerCampo()
    {
        QCOMPARE(v->estrellas.ultimoIndice(), 10);
        QVERIFY(!v->estrellas.ocupada(10));
        QCOMPARE(v->lstaestellas->count(), 10);
        QCOMPARE(v->lstaestellas->item(9)->text(), QStringLiteral("Estrella 9:"));
        // -1 means that no star is selected at start.
        QCOMPARE(v->lstaestellas->ListIndex(), -1);
        QCOMPARE(v->superficie().BackColor(), ColorPaleta(0));
    }

    void aviso_data()
    {
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<bool>("visible");
        // Counts of 100 and above show the warning, and lower counts hide it.
        QTest::addRow("50") << "50" << false;
        QTest::addRow("100") << "100" << true;
        QTest::addRow("250") << "250" << true;
        QTest::addRow("500") << "500" << true;
        QTest::addRow("2") << "2" << false;
    }
    void aviso()
    {
        QFETCH(QString, cuenta);
        QFETCH(bool, visible);
        // Choosing 500 first makes the warning visible, so each row tests whether its count hides
        // the warning again or keeps it shown.
        elegir("500");
        QVERIFY(v->lblPizarra->isVisible());
        elegir(cuenta);
        QCOMPARE(v->lblPizarra->isVisible(), visible);
        QCOMPARE(v->lstaestellas->count(), cuenta.toInt());
        QCOMPARE(v->estrellas.ultimoIndice(), cuenta.toInt());
    }

    void datosElegidosCabenEnSusCajas()
    {
        // The longest texts a chosen star can give still fit their labels.
        const QStringList largos{"Posicion X:-3128", "Y :-2528", "Masa : 1.98888888888889E+32", "Color :",
                                 "Velocidad :49999", "Nº:499"};
        for (int i = 0; i < 6; ++i) {
            QLabel *l = v->lbldatos[std::size_t(i)];
            const QRect necesita = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap, largos[i]);
            // Both width and height are checked, each with one pixel of slack, since these texts
            // are set after start-up.
            QVERIFY2(necesita.height() <= l->contentsRect().height() + 1
                         && necesita.width() <= l->contentsRect().width() + 1,
                     qPrintable(largos[i]));
        }
    }

    void mismaCuentaNuevoCampo()
    {
        std::vector<double> antes;
        for (int k = 0; k < 10; ++k)
            antes.push_back(v->estrellas[k].masa);
        // Choosing the count already shown still builds a new field, so the masses change.
        elegir("10");
        std::vector<double> despues;
        for (int k = 0; k < 10; ++k)
            despues.push_back(v->estrellas[k].masa);
        QVERIFY(antes != despues);
    }

    void elegirConTeclado()
    {
        v->Combo1->setFocus();
        QTest::keyClick(v->Combo1, Qt::Key_Down); // "10" -> "25"
        QCOMPARE(v->Combo1->currentText(), QStringLiteral("25"));
        QCOMPARE(v->lstaestellas->count(), 25);
    }

    void escribirNoReconstruye()
    {
        const Estrella *primera = &v->estrellas[0];
        v->Combo1->setFocus();
        // Selecting all first makes the typed "5" replace the "10" in the edit.
        v->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(v->Combo1, "5");
        QTest::keyClick(v->Combo1, Qt::Key_Return);
        QTest::keyClicks(v->Combo1, "00");
        QTest::keyClick(v->Combo1, Qt::Key_Enter);
        // The typed text shows in the edit, but the field is not rebuilt: the first star keeps its
        // address, the list stays at 10 entries, and no item is added to the selector.
        QCOMPARE(v->Combo1->currentText(), QStringLiteral("500"));
        QCOMPARE(&v->estrellas[0], primera);
        QCOMPARE(v->lstaestellas->count(), 10);
        QCOMPARE(v->Combo1->count(), 10);
        QVERIFY(v->lblPizarra->isHidden());
    }

    void fotografia()
    {
        QTemporaryDir dir;
        const QString antes = QDir::currentPath();
        // The photograph is saved as Img.bmp in the current directory, so it is pointed at a
        // temporary folder.
        QDir::setCurrent(dir.path());
        // A visible marker line is set before the click; the saved file must still equal the
        // surface's image.
        v->superficie().lineas()[0] = LineaMarcador{0, 0, 1000, 1000, true};
        QTest::mouseClick(v->Picture1, Qt::LeftButton);
        QDir::setCurrent(antes);
        QVERIFY(avisos.isEmpty());
        const QImage foto(dir.filePath("Img.bmp"));
        // The read-back image is converted to RGB32 so that it compares with comoQImage's image.
        QCOMPARE(foto.convertToFormat(QImage::Format_RGB32), comoQImage(v->superficie().Image()));
    }

    // What stands in the way is refused at once and left as it was: a
    // folder, a named pipe (opening it would wait for a reader), a device.
    void fotografiaBloqueada_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("motivo");
        QTest::addRow("carpeta") << "carpeta" << "hay una carpeta con ese nombre";
        QTest::addRow("tubería") << "tubería" << "es una tubería con nombre, no un fichero normal";
        QTest::addRow("enlace a una tubería") << "enlace" << "es una tubería con nombre, no un fichero normal";
        QTest::addRow("enlace a un dispositivo") << "dispositivo" << "es un dispositivo, no un fichero normal";
    }
    void fotografiaBloqueada()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, motivo);
        QTemporaryDir dir;
        const QByteArray foto = QFile::encodeName(dir.filePath("Img.bmp"));
        if (tipo == "carpeta")
            QVERIFY(QDir(dir.path()).mkdir("Img.bmp"));
        if (tipo == "tubería")
            QCOMPARE(::mkfifo(foto.constData(), 0666), 0);
        if (tipo == "enlace") {
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("tubo")).constData(), 0666), 0);
            // The relative target "tubo" resolves inside the same temporary folder.
            QCOMPARE(::symlink("tubo", foto.constData()), 0);
        }
        if (tipo == "dispositivo")
            QCOMPARE(::symlink("/dev/null", foto.constData()), 0);
        // QDir::System is needed to list the pipe and the links, so the listing before and after
        // is complete.
        const QStringList antes = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const QString previo = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QTest::mouseClick(v->Picture1, Qt::LeftButton);
        QDir::setCurrent(previo);
        QCOMPARE(avisos, QStringList{QStringLiteral("No se pudo guardar la fotografía \"Img.bmp\": ") + motivo});
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), antes);
        struct stat st;
        // lstat examines the entry itself without following a link, which shows that a link is
        // still a link and nothing was written in its place.
        QVERIFY(::lstat(foto.constData(), &st) == 0);
        QVERIFY(tipo == "carpeta" ? S_ISDIR(st.st_mode) : tipo == "tubería" ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
        // The program goes on.
        elegir("5");
        QCOMPARE(v->lstaestellas->count(), 5);
    }

    void rueda_data()
    {
        QTest::addColumn<bool>("conFoco");
        QTest::addRow("sin foco") << false;
        QTest::addRow("con foco") << true;
    }
    // A turn of the wheel over the closed selector builds no new field.
    void rueda()
    {
        QFETCH(bool, conFoco);
        // The window is made active so that setFocus takes effect without a real user.
        QApplication::setActiveWindow(v);
        if (conFoco)
            v->Combo1->setFocus();
        else
            v->cmdMasiva->setFocus();
        const Estrella *primera = &v->estrellas[0];
        const QPointF centro = QRectF(v->Combo1->rect()).center();
        // Three notches down, up and down over the selector's centre; with or without focus, the
        // text stays "10".
        for (int delta : {-120, 120, -120}) {
            QWheelEvent rueda(centro, v->Combo1->mapToGlobal(centro), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(v->Combo1, &rueda);
        }
        QCOMPARE(&v->estrellas[0], primera);
        QCOMPARE(v->Combo1->currentText(), QStringLiteral("10"));
        QCOMPARE(v->lstaestellas->count(), 10);
        // The wheel also leaves the focus where it was.
        QCOMPARE(QApplication::focusWidget() == v->Combo1, conFoco);
    }

    // The focus starts on the lowest tab index that takes it: the surface
    // (tab 0), without a focus mark until the keyboard is used there.
    void primerFoco()
    {
        // A window of its own, shown here, so the focus is the one it starts with and not one left
        // by init.
        fmrInicial w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Espacio));
    }

    // Enter on a focused button presses it, as Space does.
    void enterPulsaElBoton()
    {
        QApplication::setActiveWindow(v);
        // Each of the three keys is tried on each of the three buttons, so every key must count
        // three presses.
        for (int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
            int pulsados = 0;
            for (QPushButton *b : {static_cast<QPushButton *>(v->cmdMasiva), static_cast<QPushButton *>(v->cmdcampos),
                                   static_cast<QPushButton *>(v->cmdMapa)}) {
                const auto conexion = connect(b, &QPushButton::clicked, this, [&] { ++pulsados; });
                b->setFocus();
                QTest::keyClick(b, Qt::Key(tecla));
                // Disconnecting after each key press makes a click count only for the button being
                // tested.
                disconnect(conexion);
            }
            QCOMPARE(pulsados, 3);
        }
        // The presses had their effects: the search filled the Nº label and the map ran to 100%.
        QVERIFY(v->lbldatos[5]->text().startsWith(QStringLiteral("Nº:"))); // "Busc.-Masiva" ran
        QCOMPARE(v->progreso().Text(), QStringLiteral("Realizado: 100%"));  // and the map
    }

    // The message box speaks Spanish down to its button.
    void botonAceptar()
    {
        QVERIFY2(cargarTraduccionesQt(*QCoreApplication::instance()),
                 "the toolkit's Spanish translations are not installed (qt6-translations-l10n)");
        QMessageBox caja(QMessageBox::Warning, "Velmora 2", "x", QMessageBox::Ok);
        // The '&' mnemonic marker is removed before the text is compared.
        QCOMPARE(caja.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("Aceptar"));
    }

    void ordenDeFoco()
    {
        QApplication::setActiveWindow(v);
        v->Espacio->setFocus();
        // Every control that takes focus, by its tab index, round to the
        // start; the data panel's group for a screen reader right after the list.
        const QList<QWidget *> orden{v->cmdMasiva, v->lstaestellas, v->grupoDatos, v->Combo1,  v->cmdcampos,
                                     v->Picture1,  v->cmdMapa,      v->txttanto,   v->Espacio, v->cmdMasiva};
        for (QWidget *siguiente : orden) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *f = QApplication::focusWidget();
            // The focus may land on a child of the expected widget, such as a group's inner
            // control.
            QVERIFY(f == siguiente || f->parentWidget() == siguiente);
        }
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TstVentana)
#include "tst_ventana.moc"
