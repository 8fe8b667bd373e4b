// SPDX-License-Identifier: GPL-3.0-or-later
// The map's grey levels: the law's levels, the fast levels from bounds
// against the exact ones at every instruction set, the bound of the
// approximate sums they rest on, their columns side by side, and the tables
// a run makes (the levels of the bounds in the lanes: tst_niveles).
#include "Campo.h"
#include "ErrorEjecucion.h"
#include "FijosLanes.h"
#include "Grises.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

using namespace Herramienta;

class TstGrises : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { usarObjetivoVector(0); }

    // The approximate sums, as they come and refined, lie within the bounds
    // the map's levels rely on, at every point, for every instruction set
    // that has them: few stars (where one pull's error counts most) and many.
    void sumasAproximadasDentroDeLaCota()
    {
        for (int n : {1, 2, 5, 37, 500}) {
            const Astros a = n == 37 ? astrosCasiEmpatados() : astrosDeSemilla(n, std::uint64_t(n) + 40);
            const Rejilla r = Rejilla::delCampo(kPasoMapa);
            std::vector<float> exacta(std::size_t(r.puntos()));
            sumas(Camino::Plano, r, a, exacta.data());
            for (const ObjetivoVector &o : objetivosVector()) {
                if (!o.disponible)
                    continue;
                QVERIFY(usarObjetivoVector(o.id));
                const campo::Capacidades capacidades = campo::capacidades();
                campo::Preparado p = campo::preparar(r, a);
                campo::prepararSumasAproximadas(p);
                for (const bool refinadas : {false, true}) {
                    const double d =
                        refinadas ? capacidades.errorSumasRefinadas : capacidades.errorSumasAproximadas;
                    std::vector<float> todas(std::size_t(r.columnas()) * std::size_t(p.filasPad));
                    double peor = 0;
                    if (d > 0 && p.aproximable) {
                        campo::sumasAproximadas(p, 0, r.columnas(), todas.data(), 4, 0, -1, refinadas);
                        for (int c = 0; c < r.columnas(); ++c) {
                            const float *columna = todas.data() + std::size_t(c) * std::size_t(p.filasPad);
                            for (int f = 0; f < r.filas(); ++f) {
                                const double e =
                                    double(exacta[std::size_t(c) * std::size_t(r.filas()) + std::size_t(f)]);
                                peor = std::max(peor, std::fabs(double(columna[std::size_t(f)]) / e - 1));
                            }
                        }
                    }
                    const double cota = d + 2.2 * double(a.cuenta()) * 0x1p-24;
                    QVERIFY2(peor <= cota, qPrintable(QString("%1, %2 stars%5: %3 > %4")
                                                          .arg(o.nombre.c_str())
                                                          .arg(a.cuenta())
                                                          .arg(peor)
                                                          .arg(cota)
                                                          .arg(refinadas ? ", refined" : "")));
                }
                usarObjetivoVector(0);
            }
        }
    }

    // Every exact sum of a block of the map lies within the bounds of its
    // block, with the room the levels give them, at every instruction set
    // that has approximate sums: one star to many, near ties, a grid zoomed
    // in (whose blocks sit close to the stars) and one of a few points.
    void cotasDeBloquesContienenLasSumas()
    {
        for (int caso = 0; caso < 6; ++caso) {
            const int n = caso == 0 ? 1 : caso == 1 ? 2 : caso == 3 ? 500 : 37;
            const Astros a = caso == 2 ? astrosCasiEmpatados() : astrosDeSemilla(n, std::uint64_t(n) + 60);
            Rejilla r = Rejilla::delCampo(kPasoMapa);
            if (caso == 4)
                for (float &v : r.xs)
                    v = v / 16 + 7;
            if (caso == 5) {
                r.xs.resize(6);
                r.ys.resize(11);
            }
            const std::vector<float> S = sumasExactasPlanas(r, a);
            for (const ObjetivoVector &o : objetivosVector()) {
                if (!o.disponible)
                    continue;
                QVERIFY(usarObjetivoVector(o.id));
                campo::Preparado p = campo::preparar(r, a);
                const campo::Eleccion e = campo::elegir(p);
                if (!e.grisesPorCotas) {
                    usarObjetivoVector(0);
                    continue;
                }
                campo::prepararSumasAproximadas(p);
                const int grupos = (r.columnas() + 3) / 4;
                const std::size_t paso = std::size_t(p.bloquesMapaPad);
                std::vector<float> U(std::size_t(grupos) * paso), L(U.size());
                campo::cotasBloquesMapa(p, r.columnas(), 0, grupos, U.data(), L.data());
                usarObjetivoVector(0);
                const double E = e.errorSumas;
                const double abajo = (1 - 0x1p-40) * (1 - E) / (1 + E), arriba = (1 + 0x1p-40) * (1 + E) / (1 - E);
                int fuera = 0;
                for (int c = 0; c < r.columnas(); ++c)
                    for (int f = 0; f < r.filas(); ++f) {
                        const std::size_t b = std::size_t(c / 4) * paso + std::size_t(f / campo::kAltoBloqueMapa);
                        const double s = S[std::size_t(c) * std::size_t(r.filas()) + std::size_t(f)];
                        fuera += !(L[b] * abajo <= s && s <= U[b] * arriba);
                    }
                QVERIFY2(fuera == 0, qPrintable(QString("%1, case %2: %3 sums outside").arg(o.nombre.c_str()).arg(caso).arg(fuera)));
            }
        }
    }

    // The map's grey levels found without every exact sum are those of the
    // exact sums, and the points of the largest and smallest sums those of
    // the exact sums, at every instruction set, on tables of every kind:
    // seeded fields (few stars leave most blocks white, many few), ties and
    // near ties, free positions, views zoomed in and out, sums below 1 (where
    // the smallest sum counts), a scale of no width, four corners tied for
    // the smallest sum.
    void grisesRapidosComoExactos_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addRow("con semilla, 500") << 0;
        QTest::addRow("con semilla, 37") << 1;
        QTest::addRow("empates") << 2;
        QTest::addRow("tirones casi iguales") << 3;
        QTest::addRow("zoomed in") << 4;
        QTest::addRow("zoomed out") << 5;
        QTest::addRow("sumas por debajo de 1") << 6;
        QTest::addRow("escala sin anchura") << 7;
        QTest::addRow("sumas mayores casi iguales") << 8;
        QTest::addRow("con semilla, 10") << 9;
        QTest::addRow("con semilla, 100") << 10;
        QTest::addRow("esquinas empatadas") << 11;
    }

    void grisesRapidosComoExactos()
    {
        QFETCH(int, caso);
        Astros a = caso == 0    ? astrosDeSemilla(500, 4)
                   : caso == 9  ? astrosDeSemilla(10, 9)
                   : caso == 10 ? astrosDeSemilla(100, 10)
                   : caso == 2  ? astrosEmpatados()
                   : caso == 3 ? astrosCasiEmpatados()
                               : astrosDeSemilla(37, 5);
        Rejilla r = Rejilla::delCampo(kPasoMapa);
        if (caso == 4)
            for (float &v : r.xs)
                v = v / 64 + 100;
        if (caso == 5)
            for (float &v : r.ys)
                v *= 300;
        if (caso == 6)
            for (float &m : a.m)
                m = 1e-6f;
        if (caso == 8) {
            // Heavy stars halfway between two grid points each, the others
            // light: a dozen points hold nearly the same largest sum.
            for (float &m : a.m)
                m *= 1e-4f;
            for (int i = 0; i < 6; ++i) {
                a.x.push_back(-3127.5f + 25 * float(20 + 37 * i) + 12.5f + 1e-4f * float(i + 1));
                a.y.push_back(2527.5f - 25 * float(30 + 23 * i));
                a.m.push_back(1.99e32f);
                a.color.push_back(short(i));
            }
        }
        if (caso == 7) {
            // The one sum is both the largest and the smallest.
            a = astrosDeSemilla(1, 3);
            a.m = {1e-9f};
            r.xs = {5.5f};
            r.ys = {-2.5f};
        }
        if (caso == 11) {
            // Twins either side of the grid's middle, between its points:
            // the four corners hold the very same smallest sum.
            a = astrosDeSemilla(2, 11);
            a.x = {-15.0f, 10.0f};
            a.y = {2.5f, 2.5f};
            a.m = {a.m[0], a.m[0]};
        }
        int tomados = 0;
        for (const ObjetivoVector &o : objetivosVector()) {
            if (!o.disponible)
                continue;
            QVERIFY(usarObjetivoVector(o.id));
            const int conExtremos = compararGrisesRapidos(r, a);
            const int sinExtremos = compararGrisesRapidos(r, a, false);
            usarObjetivoVector(0);
            QVERIFY2(conExtremos != 0 && sinExtremos != 0, o.nombre.c_str());
            tomados += conExtremos == 1;
        }
        // Where approximate pulls exist, the ordinary tables take them.
        if (objetivosVector().front().nombre == "AVX3" && (caso < 6 || caso > 8))
            QVERIFY(tomados > 0);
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

    // The level without errors is nivelGris's level or, where it raises an
    // error, -1; along growing sums the levels never rise and the errors
    // come after them: on scales narrow and wide, sums from the bottom of the
    // scale to where the singles overflow.
    void nivelSinErrorComoNivelGris()
    {
        std::mt19937_64 motor(3);
        auto logUniforme = [&](double desde, double hasta) {
            return std::exp(std::log(desde) + (std::log(hasta) - std::log(desde)) * double(motor() >> 11) * 0x1p-53);
        };
        int errores = 0;
        for (int escala = 0; escala < 200; ++escala) {
            const float minimo = escala % 3 == 0 ? 1.0f : float(logUniforme(1e-30, 1));
            const float maximo = escala % 7 == 0 ? std::nextafter(minimo, 2.0f)
                                                 : minimo + float(logUniforme(1e-20, 1e30));
            std::vector<double> sumas;
            for (int i = 0; i < 300; ++i)
                sumas.push_back(double(minimo) / 1500 * logUniforme(1, 1e60));
            std::sort(sumas.begin(), sumas.end());
            int anterior = 1000;
            for (double suma : sumas) {
                int esperado = -1;
                try {
                    esperado = nivelGris(suma, maximo, minimo);
                } catch (const ErrorEjecucion &) {
                    ++errores;
                }
                const int nivel = nivelGrisSinError(suma, maximo, minimo);
                QCOMPARE(nivel, esperado);
                QVERIFY(nivel <= anterior);
                anterior = nivel;
            }
        }
        QVERIFY(errores > 0);
    }

    // Four columns side by side give the very bits of one column at a
    // time, at every instruction set that has approximate sums: fields of
    // one star to many.
    void sumasAproximadasJuntasComoUnaAUna()
    {
        const Rejilla r = Rejilla::delCampo(kPasoMapa);
        for (int n : {1, 2, 37, 500}) {
            const Astros a = n == 37 ? astrosCasiEmpatados() : astrosDeSemilla(n, std::uint64_t(n) + 7);
            for (const ObjetivoVector &o : objetivosVector()) {
                if (!o.disponible)
                    continue;
                QVERIFY(usarObjetivoVector(o.id));
                QVERIFY2(sumasAproximadasJuntasComoSueltas(r, a), qPrintable(QString("%1, %2 stars").arg(o.nombre.c_str()).arg(n)));
            }
            usarObjetivoVector(0);
        }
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

    // Every table of a run is made anew: the approximate pulls' and the
    // pruning's of an earlier run are gone, whatever the flags say.
    void tablasDeCadaEjecucion()
    {
        const Rejilla r = Rejilla::delCampo(kPasoCampos);
        campo::Preparado p = campo::preparar(r, astrosDeSemilla(20, 4));
        QVERIFY(p.aproximable);
        campo::prepararAproximado(p);
        campo::prepararSumasAproximadas(p);
        campo::prepararPoda(p);
        QVERIFY(!p.dy2f.empty() && !p.dyMinBloque.empty() && p.nPad > 0);
        // Two stars at one place: no approximate pulls there.
        Astros juntas;
        juntas.x = {100, 100};
        juntas.y = {100, 100};
        juntas.m = {1e31f, 1e31f};
        juntas.color = {1, 2};
        campo::preparar(p, r, juntas);
        QCOMPARE(p.n, 2);
        QVERIFY(p.dy2f.empty() && p.inversaMGf.empty() && p.dy2fEscalada.empty());
        QVERIFY(p.dyMinBloque.empty() && p.dyMaxBloque.empty());
        QCOMPARE(p.nPad, 0);
    }

    // The tables are kept while the field and the grid are the very same
    // bits and the vector width the same, and made anew, whole, on any
    // change: a star moved or made heavier by one unit in the last place,
    // the grid moved, another vector width. Kept or made again, they are
    // those made from nothing.
    void tablasGuardadasYRehechas_data()
    {
        QTest::addColumn<int>("cambio");
        QTest::addRow("el mismo campo") << 0;
        QTest::addRow("x de una estrella") << 1;
        QTest::addRow("y de una estrella") << 2;
        QTest::addRow("masa de una estrella") << 3;
        QTest::addRow("una columna") << 4;
        QTest::addRow("una fila") << 5;
        QTest::addRow("otra anchura de vector") << 6;
    }

    void tablasGuardadasYRehechas()
    {
        QFETCH(int, cambio);
        Rejilla r = Rejilla::delCampo(kPasoCampos);
        Astros a = astrosDeSemilla(20, 4);
        auto completar = [](campo::Preparado &p) {
            campo::prepararAproximado(p);
            campo::prepararSumasAproximadas(p);
            campo::prepararPoda(p);
        };
        campo::Preparado p;
        campo::preparar(p, r, a);
        completar(p);
        QVERIFY(p.aproximable && p.conPoda);
        // As the map's first run leaves them.
        p.cotaSuperiorMapa.assign(8, 1.0f);
        p.conCotasMapa = true;
        auto siguiente = [](float &v) { v = std::nextafter(v, 1e30f); };
        switch (cambio) {
        case 1: siguiente(a.x[7]); break;
        case 2: siguiente(a.y[7]); break;
        case 3: siguiente(a.m[7]); break;
        case 4: siguiente(r.xs[100]); break;
        case 5: siguiente(r.ys[50]); break;
        case 6: {
            const int antes = campo::lanesDouble();
            for (const ObjetivoVector &o : objetivosVector())
                if (o.disponible && usarObjetivoVector(o.id) && campo::lanesDouble() != antes)
                    break;
            if (campo::lanesDouble() == antes)
                QSKIP("one vector width only");
            break;
        }
        default: break;
        }
        campo::preparar(p, r, a);
        QCOMPARE(p.conPoda, cambio == 0);
        QCOMPARE(p.dy2f.empty(), cambio != 0);
        QCOMPARE(p.conCotasMapa, cambio == 0);
        QCOMPARE(p.cotaSuperiorMapa.empty(), cambio != 0);
        completar(p);
        campo::Preparado nuevo = campo::preparar(r, a);
        completar(nuevo);
        auto iguales = [](const auto &u, const auto &v) {
            return u.size() == v.size() && mismosBits(u.data(), v.data(), u.size() * sizeof(u[0]));
        };
        QCOMPARE(p.filasPad, nuevo.filasPad);
        QVERIFY(iguales(p.dx2, nuevo.dx2) && iguales(p.dy2, nuevo.dy2) && iguales(p.masaG, nuevo.masaG));
        QVERIFY(iguales(p.dy2f, nuevo.dy2f) && iguales(p.inversaMGf, nuevo.inversaMGf));
        QVERIFY(iguales(p.dy2fEscalada, nuevo.dy2fEscalada));
        QVERIFY(iguales(p.dyMinBloque, nuevo.dyMinBloque) && iguales(p.dyMaxBloque, nuevo.dyMaxBloque));
        QVERIFY(iguales(p.dyMenorMapa, nuevo.dyMenorMapa) && iguales(p.dyMayorMapa, nuevo.dyMayorMapa));
        QCOMPARE(p.bloquesMapaPad, nuevo.bloquesMapaPad);
        QCOMPARE(p.pullMax, nuevo.pullMax);
    }
};

QTEST_APPLESS_MAIN(TstGrises)
#include "tst_grises.moc"
