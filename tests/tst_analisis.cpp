#include "Campo.h"
#include "DibujarCampos.h"
#include "ErrorEjecucion.h"
#include "Fijos.h"
#include "Herramienta.h"
#include "MapaGravitatorio.h"
#include "Paleta.h"
#include "Registro.h"
#include "SelectorCuenta.h"
#include "Zoom.h"
#include "fmrInicial.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <cstring>

using namespace Herramienta;

namespace {

struct Escena
{
    Superficie espacio;
    TablaEstrellas estrellas;
    Escena(int n, std::uint64_t semilla)
    {
        Aleatorio azar;
        azar.sembrar(semilla);
        QStringList lista;
        estrellas.redimensionar(n);
        Reiniciar(espacio, estrellas, azar, lista);
    }
};

bool mismosBits(const void *a, const void *b, std::size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

// Every sum and winner of the fast path, with every vector width this
// machine has and the scalar fallback, against the plain path, bit for bit.
void compararCaminos(const Rejilla &r, const Astros &a)
{
    for (AnchoVector ancho : {AnchoVector::Escalar, AnchoVector::Avx2, AnchoVector::Avx512}) {
        if (!anchoVectorDisponible(ancho))
            continue;
        usarAnchoVector(ancho);
        std::vector<float> s1(std::size_t(r.puntos())), s2(s1.size(), -1);
        sumasPlano(r, a, s1.data());
        sumasRapido(r, a, s2.data());
        std::vector<std::int32_t> g1(s1.size()), g2(s1.size(), -7);
        ganadoresPlano(r, a, g1.data());
        ganadoresRapido(r, a, g2.data());
        const char *nombre = anchoVectorRapido();
        usarAnchoVector(AnchoVector::Automatico);
        QVERIFY2(mismosBits(s1.data(), s2.data(), s1.size() * sizeof(float)), nombre);
        QVERIFY2(g1 == g2, nombre);
    }
}

QPoint enPixel(const Superficie &s, float x, float y)
{
    return QPoint(int(s.escala().columna(x)), int(s.escala().fila(y)));
}

} // namespace

class TstAnalisis : public QObject
{
    Q_OBJECT

private slots:
    void rapidoIgualQuePlano_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("semilla");
        QTest::addRow("2") << 2 << 1;
        QTest::addRow("10") << 10 << 2;
        QTest::addRow("100") << 100 << 3;
        QTest::addRow("500") << 500 << 4;
        QTest::addRow("7 otra semilla") << 7 << 99;
    }
    void rapidoIgualQuePlano()
    {
        QFETCH(int, n);
        QFETCH(int, semilla);
        Escena e(n, std::uint64_t(semilla));
        const Astros a = leerAstros(e.estrellas);
        for (float paso : {kPasoMapa, kPasoCampos}) {
            compararCaminos(Rejilla::crear(6255, 5055, paso), a);
            if (QTest::currentTestFailed())
                return;
        }
        // And the pictures they give: every grey level and colour.
        Superficie plano, rapido;
        vistaInicial(plano);
        vistaInicial(rapido);
        IndicadorRegistro i1, i2;
        std::int32_t c1 = 0, c2 = 0;
        MapaGravitatorio(plano, e.estrellas, c1, i1, Camino::Plano);
        MapaGravitatorio(rapido, e.estrellas, c2, i2, Camino::Rapido);
        QCOMPARE(rapido.Image(), plano.Image());
        DibujarCampos(plano, e.estrellas, c1, i1, Camino::Plano);
        DibujarCampos(rapido, e.estrellas, c2, i2, Camino::Rapido);
        QCOMPARE(rapido.Image(), plano.Image());
    }

    // Each vector width on its own: one this processor lacks is reported as
    // skipped, not passed.
    void cadaAnchoDeVector_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addRow("escalar") << int(AnchoVector::Escalar);
        QTest::addRow("avx2") << int(AnchoVector::Avx2);
        QTest::addRow("avx512") << int(AnchoVector::Avx512);
    }
    void cadaAnchoDeVector()
    {
        QFETCH(int, ancho);
        if (!anchoVectorDisponible(AnchoVector(ancho)))
            QSKIP("this processor lacks the vector width");
        Escena e(100, 11);
        const Astros a = leerAstros(e.estrellas);
        usarAnchoVector(AnchoVector(ancho));
        for (float paso : {kPasoMapa, kPasoCampos}) {
            const Rejilla r = Rejilla::crear(6255, 5055, paso);
            std::vector<float> s1(std::size_t(r.puntos())), s2(s1.size(), -1);
            sumasPlano(r, a, s1.data());
            sumasRapido(r, a, s2.data());
            std::vector<std::int32_t> g1(s1.size()), g2(s1.size(), -7);
            ganadoresPlano(r, a, g1.data());
            ganadoresRapido(r, a, g2.data());
            usarAnchoVector(AnchoVector::Automatico);
            QVERIFY(mismosBits(s1.data(), s2.data(), s1.size() * sizeof(float)));
            QVERIFY(g1 == g2);
            usarAnchoVector(AnchoVector(ancho));
        }
        usarAnchoVector(AnchoVector::Automatico);
    }

    void rapidoConPosicionesCualesquiera()
    {
        // Positions moved off the whole numbers, masses over the whole range,
        // and stars right on grid points' neighbours.
        Escena e(37, 5);
        Aleatorio azar;
        azar.sembrar(77);
        for (int k = 0; k < 37; ++k) {
            const double x = (azar.sacar() - 0.5) * 9000.0 + azar.sacar();
            const double y = (azar.sacar() - 0.5) * 7000.0 - azar.sacar() / 3;
            e.estrellas[k].cambposicion(x, y);
            e.estrellas[k].masa = 4.975E+29 + double(azar.sacar()) * 1.98E+32;
        }
        e.estrellas[0].posicionX = -3127.0;
        e.estrellas[0].posicionY = 2527.0;
        compararCaminos(Rejilla::crear(6255, 5055, kPasoMapa), leerAstros(e.estrellas));
    }

    void rapidoInformaElError()
    {
        // A star on a grid point: r = 0, which the plain path reports.
        Escena e(3, 8);
        e.estrellas[1].posicionX = -3127.5;
        e.estrellas[1].posicionY = 2527.5;
        const Astros a = leerAstros(e.estrellas);
        const Rejilla r = Rejilla::crear(6255, 5055, kPasoCampos);
        std::vector<float> s(std::size_t(r.puntos()));
        std::vector<std::int32_t> g(s.size());
        for (int camino = 0; camino < 2; ++camino) {
            try {
                if (camino == 0)
                    sumasRapido(r, a, s.data());
                else
                    ganadoresRapido(r, a, g.data());
                QFAIL("no error");
            } catch (const ErrorEjecucion &err) {
                QCOMPARE(err.tipo(), ErrorEjecucion::DivisionPorCero);
            }
        }
    }

    void tono()
    {
        QCOMPARE(Tono(1, 1000, 1), 355.0f);
        QCOMPARE(Tono(1000, 1000, 1), 100.0f);
        QVERIFY(Tono(1500000, 1000, 1) < 0);
        // (a - c) * 255 / (b - c) in double, then 255 - that + 100, rounded once.
        const float a = 123456.7f, b = 9.87654e12f, c = 1;
        QCOMPARE(Tono(a, b, c), float(255 - ((double(a) - c) * 255) / (double(b) - c) + 100));
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, Tono(5, 3, 3));
    }

    void nivelesGris_data()
    {
        QTest::addColumn<float>("suma");
        QTest::addColumn<int>("gris");
        // Against M = 1e15 and the minimum 1: v = 355 - 255 (1500 S - 1) / (M - 1).
        QTest::addRow("sin tirón") << 1.0f << 355;
        QTest::addRow("blanco") << 2.6e11f << 256;
        QTest::addRow("gris") << 5.0e11f << 164;
        QTest::addRow("negro") << 1.0e12f << 0;
        QTest::addRow("maximo") << 1.0e15f << 0;
    }
    void nivelesGris()
    {
        QFETCH(float, suma);
        std::int16_t g = -1;
        Herramienta::nivelesGris(&suma, 1, 1.0e15f, 1, &g);
        QTEST(int(g), "gris");
        const float v = Tono(float(double(suma) * 1500), 1.0e15f, 1);
        QCOMPARE(int(g), int(std::nearbyint(std::max(v, 0.0f))));
    }

    void mapa()
    {
        Escena e(10, 11);
        IndicadorRegistro ind;
        std::int32_t contador = 12345;
        MapaGravitatorio(e.espacio, e.estrellas, contador, ind);
        QCOMPARE(contador, kPuntosMapa);
        QCOMPARE(ind.textos, 50953);
        QCOMPARE(ind.valores, 50953 + 1);
        QCOMPARE(ind.min, 0.0f);
        QCOMPARE(ind.max, 50953.0f);
        QCOMPARE(ind.valor, 0.0f);
        QCOMPARE(ind.texto, QStringLiteral("Realizado: 100%"));
        QCOMPARE(ind.distintos.first(), QStringLiteral("Realizado: 1%"));
        QCOMPARE(ind.distintos.size(), 100);
        QCOMPARE(e.espacio.BackColor(), ColorPaleta(15));

        // The grid point of the largest sum is black; weak points are white.
        const Astros a = leerAstros(e.estrellas);
        const Rejilla r = Rejilla::crear(6255, 5055, kPasoMapa);
        std::vector<float> S(std::size_t(r.puntos()));
        sumasPlano(r, a, S.data());
        const auto imax = std::max_element(S.begin(), S.end()) - S.begin();
        const auto imin = std::min_element(S.begin(), S.end()) - S.begin();
        QVERIFY(S[std::size_t(imin)] < 0.000261f * S[std::size_t(imax)]);
        const QPoint pmax = enPixel(e.espacio, r.xs[std::size_t(imax / 203)], r.ys[std::size_t(imax % 203)]);
        const QPoint pmin = enPixel(e.espacio, r.xs[std::size_t(imin / 203)], r.ys[std::size_t(imin % 203)]);
        QCOMPARE(pixel(e.espacio, pmax.x(), pmax.y()), 0u);
        QCOMPARE(pixel(e.espacio, pmin.x(), pmin.y()), 0xffffffu);
        // Index 203c + r is column c, row r: the first and last points.
        QCOMPARE(r.xs.front(), -3127.5f);
        QCOMPARE(r.ys.back(), -2522.5f);

        // The same stars give the same picture.
        const QImage primera = e.espacio.Image();
        MapaGravitatorio(e.espacio, e.estrellas, contador, ind);
        QCOMPARE(e.espacio.Image(), primera);
    }

    void mapaTrasZoomSoloPuntosDentro()
    {
        Escena e(10, 12);
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        MapaGravitatorio(e.espacio, e.estrellas, contador, ind);
        const Superficie completo = e.espacio;

        Ampliar(e.espacio, e.estrellas, -500, 500, 500, -500);
        MapaGravitatorio(e.espacio, e.estrellas, contador, ind);
        // Every grid point inside the zoomed view shows the grey it has in
        // the full view; every other pixel is the white background.
        const Rejilla r = Rejilla::crear(6255, 5055, kPasoMapa);
        QImage esperada(e.espacio.Image().size(), QImage::Format_RGB32);
        esperada.fill(qRgb(255, 255, 255));
        int dentro = 0;
        for (float x : r.xs)
            for (float y : r.ys) {
                const QPoint z = enPixel(e.espacio, x, y);
                if (!esperada.rect().contains(z))
                    continue;
                ++dentro;
                const QPoint p = enPixel(completo, x, y);
                esperada.setPixel(z, completo.Image().pixel(p));
            }
        QCOMPARE(dentro, 40 * 40);
        QCOMPARE(e.espacio.Image(), esperada);
    }

    void mapaSinEstrellas()
    {
        Escena e(0, 1);
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        MapaGravitatorio(e.espacio, e.estrellas, contador, ind);
        QImage blanca(e.espacio.Image().size(), QImage::Format_RGB32);
        blanca.fill(qRgb(255, 255, 255));
        QCOMPARE(e.espacio.Image(), blanca);
        QCOMPARE(ind.texto, QStringLiteral("Realizado: 100%"));
        QCOMPARE(contador, kPuntosMapa);
    }

    void campos()
    {
        Escena e(10, 13);
        const QImage antes = e.espacio.Image();
        IndicadorRegistro ind;
        std::int32_t contador = 3;
        DibujarCampos(e.espacio, e.estrellas, contador, ind);
        QCOMPARE(contador, kPuntosCampos);
        QCOMPARE(ind.textos, 12852);
        QCOMPARE(ind.max, 12852.0f);
        QCOMPARE(ind.valor, 0.0f);
        QCOMPARE(ind.texto, QStringLiteral("Realizado: 100%"));
        // Nothing is cleared: the background, axes and stars stay between
        // the grid points, and the grid points take the winners' colours.
        QCOMPARE(e.espacio.BackColor(), ColorPaleta(0));
        const Astros a = leerAstros(e.estrellas);
        const Rejilla r = Rejilla::crear(6255, 5055, kPasoCampos);
        std::vector<std::int32_t> g(std::size_t(r.puntos()));
        ganadoresPlano(r, a, g.data());
        QImage esperada = antes;
        for (int c = 0; c < r.columnas(); ++c)
            for (int f = 0; f < r.filas(); ++f) {
                const QPoint p = enPixel(e.espacio, r.xs[c], r.ys[f]);
                if (esperada.rect().contains(p))
                    esperada.setPixel(p, ColorPaleta(a.color[g[std::size_t(c * r.filas() + f)]]));
            }
        QCOMPARE(e.espacio.Image(), esperada);
    }

    void camposEmpateYColores()
    {
        Superficie s;
        vistaInicial(s);
        TablaEstrellas t;
        // Two stars at one place with one mass: index 0 takes every point.
        llenarTabla(t, s, {{100, 100, 1.99E+31, 9}, {100, 100, 1.99E+31, 12}});
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        DibujarCampos(s, t, contador, ind);
        const Rejilla r = Rejilla::crear(6255, 5055, kPasoCampos);
        for (float x : r.xs)
            for (float y : r.ys) {
                const QPoint p = enPixel(s, x, y);
                if (s.Image().rect().contains(p))
                    QCOMPARE(pixel(s, p.x(), p.y()), ColorPaleta(9) & 0xffffff);
            }
    }

    void camposSinEstrellas()
    {
        Escena e(0, 1);
        const QImage antes = e.espacio.Image();
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        DibujarCampos(e.espacio, e.estrellas, contador, ind);
        QCOMPARE(e.espacio.Image(), antes);
        QCOMPARE(ind.texto, QStringLiteral("Realizado: 100%"));
        QCOMPARE(contador, kPuntosCampos);
    }

    void botonesDeLaVentana()
    {
        fmrInicial v;
        QStringList avisos;
        v.setAvisador([&](const QString &m) { avisos << m; });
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

    void errorEnUnManejadorNoTumbaElPrograma()
    {
        fmrInicial v;
        QStringList avisos;
        v.setAvisador([&](const QString &m) { avisos << m; });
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
};

QTEST_MAIN(TstAnalisis)
#include "tst_analisis.moc"
