// SPDX-License-Identifier: GPL-3.0-or-later
// The gravitational map and the field regions on a surface: pictures,
// progress, and the plain and fast paths giving the same picture.
#include "Adelanto.h"
#include "Campo.h"
#include "DibujarCampos.h"
#include "Fijos.h"
#include "MapaGravitatorio.h"
#include "Paleta.h"
#include "Registro.h"
#include "Zoom.h"
#include "ErrorEjecucion.h"
#include "TablaEstrellas.h"

#include <QtTest>
#include <chrono>
#include <thread>

using namespace Herramienta;


class TstAnalisis : public QObject
{
    Q_OBJECT

private slots:
    void dibujosRapidoIgualQuePlano_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("semilla");
        QTest::addRow("2") << 2 << 1;
        QTest::addRow("10") << 10 << 2;
        QTest::addRow("100") << 100 << 3;
        QTest::addRow("500") << 500 << 4;
        QTest::addRow("7 otra semilla") << 7 << 99;
    }

    // The pictures the two paths give: every grey level and colour.
    void dibujosRapidoIgualQuePlano()
    {
        QFETCH(int, n);
        QFETCH(int, semilla);
        Escena e(n, std::uint64_t(semilla));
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
        const Rejilla r = Rejilla::delCampo(kPasoMapa);
        std::vector<float> S(std::size_t(r.puntos()));
        sumas(Camino::Plano, r, a, S.data());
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
        const Imagen primera = e.espacio.Image();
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
        const Rejilla r = Rejilla::delCampo(kPasoMapa);
        Imagen esperada(Superficie::kAnchoPixels, Superficie::kAltoPixels, colorDe(255, 255, 255));
        int dentro = 0;
        for (float x : r.xs)
            for (float y : r.ys) {
                const QPoint z = enPixel(e.espacio, x, y);
                if (!esperada.contiene(z.x(), z.y()))
                    continue;
                ++dentro;
                const QPoint p = enPixel(completo, x, y);
                esperada.ponerPixel(z.x(), z.y(), completo.Image().pixel(p.x(), p.y()));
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
        const Imagen blanca(Superficie::kAnchoPixels, Superficie::kAltoPixels, colorDe(255, 255, 255));
        QCOMPARE(e.espacio.Image(), blanca);
        QCOMPARE(ind.texto, QStringLiteral("Realizado: 100%"));
        QCOMPARE(contador, kPuntosMapa);
    }

    void campos()
    {
        Escena e(10, 13);
        const Imagen antes = e.espacio.Image();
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
        const Rejilla r = Rejilla::delCampo(kPasoCampos);
        std::vector<std::int32_t> g(std::size_t(r.puntos()));
        ganadores(Camino::Plano, r, a, g.data());
        Imagen esperada = antes;
        for (int c = 0; c < r.columnas(); ++c)
            for (int f = 0; f < r.filas(); ++f) {
                const QPoint p = enPixel(e.espacio, r.xs[c], r.ys[f]);
                if (esperada.contiene(p.x(), p.y()))
                    esperada.ponerPixel(p.x(), p.y(), ColorPaleta(a.color[g[std::size_t(c * r.filas() + f)]]));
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
        const Rejilla r = Rejilla::delCampo(kPasoCampos);
        for (float x : r.xs)
            for (float y : r.ys) {
                const QPoint p = enPixel(s, x, y);
                if (s.Image().contiene(p.x(), p.y()))
                    QCOMPARE(pixel(s, p.x(), p.y()), ColorPaleta(9) & 0xffffff);
            }
    }

    void camposSinEstrellas()
    {
        Escena e(0, 1);
        const Imagen antes = e.espacio.Image();
        IndicadorRegistro ind;
        std::int32_t contador = 0;
        DibujarCampos(e.espacio, e.estrellas, contador, ind);
        QCOMPARE(e.espacio.Image(), antes);
        QCOMPARE(ind.texto, QStringLiteral("Realizado: 100%"));
        QCOMPARE(contador, kPuntosCampos);
    }

    // A star whose colour is not in the palette: where it wins a point, the
    // palette's error comes before any point of that column is plotted (the
    // columns before it stay drawn); where it wins none, the regions are
    // drawn whole, on either path.
    void colorFueraDeLaPaleta_data()
    {
        QTest::addColumn<double>("x");
        QTest::addRow("gana en medio") << 500.0;
        QTest::addRow("no gana en ninguna parte") << 1.0e7;
    }

    void colorFueraDeLaPaleta()
    {
        QFETCH(double, x);
        Superficie referencia, estrellas;
        vistaInicial(referencia);
        TablaEstrellas tabla;
        llenarTabla(tabla, estrellas, {{-2000, 1000, 1e30, 3}, {x, -200, x > 1e6 ? 1e20 : 1e31, 16}, {2500, 2000, 1e30, 12}});
        const Rejilla rejilla = Rejilla::delCampo(kPasoCampos);
        std::vector<std::int32_t> g(std::size_t(rejilla.puntos()));
        ganadores(Camino::Plano, rejilla, leerAstros(tabla), g.data());
        const Imagen limpia = referencia.Image();
        int fallida = rejilla.columnas();
        for (int c = 0; c < rejilla.columnas() && fallida == rejilla.columnas(); ++c)
            for (int r = 0; r < rejilla.filas(); ++r)
                fallida = g[std::size_t(c * rejilla.filas() + r)] == 1 ? c : fallida;
        for (int c = 0; c < fallida; ++c)
            for (int r = 0; r < rejilla.filas(); ++r)
                if (const std::int32_t k = g[std::size_t(c * rejilla.filas() + r)]; k >= 0)
                    referencia.PSet(rejilla.xs[std::size_t(c)], rejilla.ys[std::size_t(r)], ColorPaleta(tabla[k].color));
        QCOMPARE(fallida < rejilla.columnas(), x < 1e6);
        // The third run takes the winners worked out ahead, all columns at once.
        for (int vez = 0; vez < 3; ++vez) {
            const Camino camino = vez == 0 ? Camino::Plano : Camino::Rapido;
            Superficie s;
            vistaInicial(s);
            QCOMPARE(s.Image(), limpia);
            Adelanto adelanto;
            if (vez == 2) {
                adelanto.campos(s, tabla);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            IndicadorMudo ind;
            std::int32_t contador = 0;
            int error = -1;
            try {
                DibujarCampos(s, tabla, contador, ind, camino, nullptr, &adelanto);
            } catch (const ErrorEjecucion &e) {
                error = int(e.tipo());
            }
            QCOMPARE(error, x < 1e6 ? int(ErrorEjecucion::LlamadaNoValida) : -1);
            QCOMPARE(s.Image(), referencia.Image());
            QCOMPARE(contador, fallida * rejilla.filas());
        }
    }
};

QTEST_MAIN(TstAnalisis)
#include "tst_analisis.moc"
