#include "EspacioWidget.h"
#include "Fijos.h"
#include "Inspeccion.h"
#include "ListaEstrellasWidget.h"
#include "Paleta.h"
#include "SelectorCuenta.h"
#include "fmrInicial.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Herramienta;

namespace {
class PanelRegistro : public PanelDatos
{
public:
    QString textos[6];
    QRgb fondo3 = 0;
    QStringList orden;
    void fijarCaption(int i, const QString &t) override
    {
        textos[i] = t;
        orden << QString::number(i);
    }
    void fijarColorFondo(int i, QRgb c) override
    {
        if (i == 3)
            fondo3 = c;
        orden << QStringLiteral("fondo%1").arg(i);
    }
};
}

class TstInspeccion : public QObject
{
    Q_OBJECT

private slots:
    void mostrarDatos()
    {
        Superficie s;
        TablaEstrellas t;
        llenarTabla(t, s, {{-1251, -506, 123456789012345678901234567890.0, 3}, {3128, 0, 1.99E+30, 14}});
        t[0].velocidad = 25000;
        PanelRegistro p;
        MostrarDatos(t, 0, p);
        QCOMPARE(p.textos[0], QStringLiteral("Posicion X:-1251"));
        QCOMPARE(p.textos[1], QStringLiteral("Y :-506"));
        QCOMPARE(p.textos[2], QStringLiteral("Masa : 1.23456789012346E+29"));
        QCOMPARE(p.textos[3], QStringLiteral("Color :"));
        QCOMPARE(p.fondo3, ColorPaleta(3));
        QCOMPARE(p.textos[4], QStringLiteral("Velocidad :25000"));
        QCOMPARE(p.textos[5], QStringLiteral("Nº:0"));
        QCOMPARE(p.orden, (QStringList{"0", "1", "2", "3", "fondo3", "4", "5"}));
        MostrarDatos(t, 1, p);
        QCOMPARE(p.textos[2], QStringLiteral("Masa : 1.99E+30"));
        QCOMPARE(p.textos[5], QStringLiteral("Nº:1"));
    }

    void marcador_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addRow("origen") << 0.0f << 0.0f;
        QTest::addRow("negativa") << -1251.0f << -506.0f;
        QTest::addRow("borde") << 3128.0f << 2528.0f;
        QTest::addRow("fraccion") << 0.1f << 16777216.0f;
    }
    void marcador()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        Superficie s;
        TablaEstrellas t;
        llenarTabla(t, s, {{x, y, 1E30, 1}});
        const QImage antes = s.Image();
        MarcarEstrella(t, 0, s);
        const auto &l = s.lineas();
        const float X = x, Y = y;
        struct E
        {
            float x1, y1, x2, y2;
        };
        const E esperado[4] = {
            {X, Y - 50.0f, X, (Y - 50.0f) - 100.0f},                   // below
            {X - 50.0f, Y, (X - 50.0f) - 100.0f, Y},                   // left
            {X, Y + 50.0f, X, (Y + 50.0f) + 100.0f},                   // above
            {X + 50.0f, Y, (X + 50.0f) + 100.0f, Y},                   // right
        };
        for (int i = 0; i < 4; ++i) {
            QVERIFY(l[std::size_t(i)].visible);
            QCOMPARE(l[std::size_t(i)].X1, esperado[i].x1);
            QCOMPARE(l[std::size_t(i)].Y1, esperado[i].y1);
            QCOMPARE(l[std::size_t(i)].X2, esperado[i].x2);
            QCOMPARE(l[std::size_t(i)].Y2, esperado[i].y2);
        }
        // Marking draws nothing into the image.
        QCOMPARE(s.Image(), antes);
    }

    void masiva_data()
    {
        QTest::addColumn<QVector<double>>("masas");
        QTest::addColumn<int>("indice");
        QTest::addRow("dos, gana la 1") << QVector<double>{1E30, 2E30} << 1;
        QTest::addRow("dos, gana la 0") << QVector<double>{3E30, 2E30} << 0;
        QTest::addRow("empate va a la menor") << QVector<double>{1E30, 5E31, 2E30, 5E31} << 1;
        QTest::addRow("todas iguales") << QVector<double>{7E30, 7E30, 7E30} << 0;
        QTest::addRow("ultima") << QVector<double>{1E30, 2E30, 3E30, 4E30, 1.9E32} << 4;
    }
    void masiva()
    {
        QFETCH(QVector<double>, masas);
        Superficie s;
        TablaEstrellas t;
        std::vector<DatosEstrella> d;
        for (double m : masas)
            d.push_back({double(d.size()) * 10, 5, m, 2});
        llenarTabla(t, s, d);
        QTEST(IndiceMasiva(t), "indice");
        PanelRegistro p;
        BuscarMasiva(t, p, s);
        QFETCH(int, indice);
        QCOMPARE(p.textos[5], QStringLiteral("Nº:%1").arg(indice));
        QCOMPARE(s.lineas()[0].X1, float(indice * 10));
    }

    void masivaSinEstrellas()
    {
        Superficie s;
        TablaEstrellas t;
        t.redimensionar(0);
        PanelRegistro p;
        BuscarMasiva(t, p, s);
        QVERIFY(p.orden.isEmpty());
        QVERIFY(!s.lineas()[0].visible);
        QCOMPARE(IndiceMasiva(t), -1);
    }

    // --- on the window --------------------------------------------------------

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
        QCOMPARE(v.lbldatos[3]->palette().color(QPalette::Window).rgb(), ColorPaleta(v.estrellas[3].color));
        QCOMPARE(v.superficie().lineas()[0].X1, float(v.estrellas[3].posicionX));

        // "Busc.-Masiva" moves the marker but keeps the list's row.
        QTest::mouseClick(v.cmdMasiva, Qt::LeftButton);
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
        QVERIFY(lista->visualItemRect(lista->item(9)).bottom() < debajo.y());

        QTest::mouseClick(vista, Qt::LeftButton, {}, centro(3));
        QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:3"));
        lista->setFocus();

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

        const int fila = v.lstaestellas->ListIndex();
        if (fila == -1) {
            // Nothing highlighted: the panel keeps what it last showed.
            QVERIFY(v.lbldatos[5]->text().startsWith(QStringLiteral("Nº:")));
            return;
        }
        QCOMPARE(v.lbldatos[5]->text(), QStringLiteral("Nº:%1").arg(fila));
        QCOMPARE(v.superficie().lineas()[0].X1, float(v.estrellas[fila].posicionX));
        QCOMPARE(v.superficie().lineas()[1].Y1, float(v.estrellas[fila].posicionY));
        if (gesto.startsWith("derecho") || gesto == "central")
            QCOMPARE(fila, 3); // other buttons leave the list alone
    }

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
        const int c = int(e.columna(0)), f = int(e.fila(1500 - 100));
        QCOMPARE(pantalla.pixel(c, f) & 0xffffff, 0xff0000u);
        QVERIFY(v.superficie().Image().pixel(c, f) != qRgb(255, 0, 0));
        QTemporaryDir dir;
        QVERIFY(v.superficie().guardarBmp(dir.filePath("Img.bmp")));
        QCOMPARE(QImage(dir.filePath("Img.bmp")).convertToFormat(QImage::Format_RGB32), v.superficie().Image());
    }

    void marcadorSobreviveATodo()
    {
        fmrInicial v;
        QStringList avisos;
        v.setAvisador([&](const QString &m) { avisos << m; });
        v.cmdMasiva_Click();
        const auto antes = v.superficie().lineas();
        const QString datos = v.lbldatos[2]->text();
        v.cmdMapa_Click();
        v.cmdcampos_Click();
        v.Espacio_MouseDown(Qt::LeftButton, {}, 10, 10);
        v.Espacio_MouseUp(Qt::LeftButton, {}, 10, 10);
        v.Combo1->setCurrentIndex(1);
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

    void masivaSinEstrellasEnLaVentana()
    {
        fmrInicial v;
        QStringList avisos;
        v.setAvisador([&](const QString &m) { avisos << m; });
        v.Combo1->setEditText(QStringLiteral("0"));
        v.Form_Load(); // a count text outside the table: no stars
        QCOMPARE(v.estrellas.cuenta(), 0);
        QCOMPARE(v.lstaestellas->count(), 0);
        QTest::mouseClick(v.cmdMasiva, Qt::LeftButton);
        QCOMPARE(v.lbldatos[0]->text(), QStringLiteral("Posición X:"));
        QVERIFY(avisos.isEmpty());
    }
};

QTEST_MAIN(TstInspeccion)
#include "tst_inspeccion.moc"
