// SPDX-License-Identifier: GPL-3.0-or-later
// The sums and winners: the fast path against the plain one, bit for bit, at
// every instruction set; the run-time errors; the thread helper's failures.
#include "Campo.h"
#include "ErrorEjecucion.h"
#include "FijosLanes.h"
#include "Grises.h"
#include "Hilos.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <new>
#include <random>
#include <thread>

using namespace Herramienta;

namespace {

// Grid steps of the map and of the regions.
using Herramienta::kPasoMapa;
using Herramienta::kPasoCampos;



// Every sum and winner of the fast path, at every instruction set this
// processor can run, against the plain path, bit for bit.
void compararCaminos(const Rejilla &r, const Astros &a)
{
    std::vector<float> s1(std::size_t(r.puntos()));
    std::vector<std::int32_t> g1(s1.size());
    sumas(Camino::Plano, r, a, s1.data());
    ganadores(Camino::Plano, r, a, g1.data());
    for (const ObjetivoVector &o : objetivosVector()) {
        if (!o.disponible)
            continue;
        QVERIFY(usarObjetivoVector(o.id));
        QCOMPARE(objetivoVectorActual(), o.nombre);
        std::vector<float> s2(s1.size(), -1);
        std::vector<std::int32_t> g2(s1.size(), -7);
        sumas(Camino::Rapido, r, a, s2.data());
        ganadores(Camino::Rapido, r, a, g2.data());
        usarObjetivoVector(0);
        QVERIFY2(mismosBits(s1.data(), s2.data(), s1.size() * sizeof(float)), o.nombre.c_str());
        QVERIFY2(g1 == g2, o.nombre.c_str());
    }
}

} // namespace

class TstCampo : public QObject
{
    Q_OBJECT

private slots:
    // A check that fails leaves no instruction set forced and no failure
    // simulated for the next test.
    void cleanup()
    {
        usarObjetivoVector(0);
        pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno);
    }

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
        const Astros a = astrosDeSemilla(n, std::uint64_t(semilla));
        for (float paso : {kPasoMapa, kPasoCampos}) {
            compararCaminos(Rejilla::delCampo(paso), a);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Pulls that tie or nearly tie: the winners of the fast path (which
    // sorts candidates out by approximate pulls) are still the plain ones.
    void empatesYCasiEmpates()
    {
        for (const Astros &a : {astrosEmpatados(), astrosCasiEmpatados(), astrosEspejoEnBloque()})
            for (float paso : {kPasoMapa, kPasoCampos, 10.0f}) {
                compararCaminos(Rejilla::delCampo(paso), a);
                if (QTest::currentTestFailed())
                    return;
            }
    }

    // A table the plain steps stop on with a run-time error stops the fast
    // path with the same error, at every instruction set: a difference
    // beyond the singles, a pull beyond them, a star right on a grid point.
    void erroresComoElPlano_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("borde"); // the grid's last column
        QTest::addColumn<int>("tipo");
        QTest::addRow("diferencia") << -3.0e38f << 10.0f << 3.0e38f << int(ErrorEjecucion::Desbordamiento);
        QTest::addRow("tirón") << 1e-20f << 0.0f << 600.0f << int(ErrorEjecucion::Desbordamiento);
        QTest::addRow("sobre un punto") << 0.0f << 0.0f << 600.0f << int(ErrorEjecucion::DivisionPorCero);
    }

    void erroresComoElPlano()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, borde);
        QFETCH(int, tipo);
        Astros a = astrosDeSemilla(20, 8);
        a.x.push_back(x);
        a.y.push_back(y);
        a.m.push_back(1.99e32f);
        a.color.push_back(3);
        Rejilla r;
        for (float v = -1000; v <= 500; v += 25)
            r.xs.push_back(v), r.ys.push_back(-v);
        r.xs.push_back(borde);
        std::vector<float> s(std::size_t(r.puntos()));
        std::vector<std::int32_t> g(s.size());
        for (const ObjetivoVector &o : objetivosVector()) {
            if (!o.disponible)
                continue;
            QVERIFY(usarObjetivoVector(o.id));
            for (const Camino camino : {Camino::Plano, Camino::Rapido})
                for (int cual = 0; cual < 2; ++cual) {
                    const QString que = QString("%1 %2 %3").arg(o.nombre.c_str()).arg(int(camino)).arg(cual);
                    try {
                        if (cual == 0)
                            sumas(camino, r, a, s.data());
                        else
                            ganadores(camino, r, a, g.data());
                        usarObjetivoVector(0);
                        QFAIL(qPrintable("no error: " + que));
                    } catch (const ErrorEjecucion &e) {
                        QVERIFY2(int(e.tipo()) == tipo, qPrintable(que));
                    }
                }
            usarObjetivoVector(0);
        }
    }

    // The exact sums at scattered points (a point a lane: columns and rows
    // in any order, repeated, the first and last of the grid) are the plain
    // sums there, at every instruction set, on tables that take each way to
    // the pulls.
    void sumasEnPuntosSueltos_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addRow("con semilla, 500") << 0;
        QTest::addRow("empates") << 1;
        QTest::addRow("tirones casi iguales") << 2;
        QTest::addRow("estrella a un pelo de un punto") << 3;
    }

    void sumasEnPuntosSueltos()
    {
        QFETCH(int, caso);
        Astros a = caso == 1 ? astrosEmpatados() : caso == 2 ? astrosCasiEmpatados() : astrosDeSemilla(500, 6);
        Rejilla r = Rejilla::delCampo(kPasoMapa);
        if (caso == 3) {
            // A light star a hair from a grid point: r^2 = 1e-40 there, out
            // of the fast modes' range.
            r.xs[3] = 0;
            r.ys[5] = 0;
            a.x[7] = 1e-20f;
            a.y[7] = 0;
            a.m[7] = 1e-30f;
        }
        std::vector<float> plano(std::size_t(r.puntos()));
        sumas(Camino::Plano, r, a, plano.data());
        std::mt19937 azar(91);
        for (const ObjetivoVector &o : objetivosVector()) {
            if (!o.disponible)
                continue;
            QVERIFY(usarObjetivoVector(o.id));
            const campo::Preparado p = campo::preparar(r, a);
            QVERIFY(p.sinDivisor == (caso != 3));
            const int lanes = campo::lanesDouble();
            for (int cuantos : {lanes, 5 * lanes, 48 * lanes}) {
                std::vector<std::int32_t> columnas(static_cast<std::size_t>(cuantos)), filas(columnas.size());
                for (std::size_t i = 0; i < columnas.size(); ++i) {
                    columnas[i] = std::int32_t(azar() % std::uint32_t(r.columnas()));
                    filas[i] = std::int32_t(azar() % std::uint32_t(r.filas()));
                }
                columnas.front() = 0;
                filas.front() = 0;
                columnas.back() = r.columnas() - 1;
                filas.back() = r.filas() - 1;
                columnas[columnas.size() / 2] = columnas.front();
                filas[filas.size() / 2] = filas.front();
                std::vector<double> xs, ys;
                for (std::size_t i = 0; i < columnas.size(); ++i) {
                    xs.push_back(r.xs[std::size_t(columnas[i])]);
                    ys.push_back(r.ys[std::size_t(filas[i])]);
                }
                std::vector<float> sumasSueltas(columnas.size(), -1);
                campo::sumasPuntos(p, campo::elegir(p), xs.data(), ys.data(), cuantos, sumasSueltas.data());
                for (std::size_t i = 0; i < columnas.size(); ++i) {
                    const float esperada = plano[std::size_t(columnas[i]) * std::size_t(r.filas()) + std::size_t(filas[i])];
                    QVERIFY2(mismosBits(&esperada, &sumasSueltas[i], sizeof(float)),
                             qPrintable(QString("%1: point %2 (%3, %4)").arg(o.nombre.c_str()).arg(i).arg(columnas[i]).arg(filas[i])));
                }
            }
            usarObjetivoVector(0);
        }
    }

    // Each instruction set the fast path was built for, on its own: one this
    // processor cannot run is reported as skipped, not passed.
    void cadaObjetivo_data()
    {
        QTest::addColumn<qint64>("id");
        for (const ObjetivoVector &o : objetivosVector())
            QTest::newRow(o.nombre.c_str()) << qint64(o.id);
    }
    void cadaObjetivo()
    {
        QFETCH(qint64, id);
        if (!usarObjetivoVector(id))
            QSKIP("this processor cannot run this instruction set");
        usarObjetivoVector(0);
        const Astros a = astrosDeSemilla(100, 11);
        for (float paso : {kPasoMapa, kPasoCampos}) {
            const Rejilla r = Rejilla::delCampo(paso);
            std::vector<float> s1(std::size_t(r.puntos())), s2(s1.size(), -1);
            std::vector<std::int32_t> g1(s1.size()), g2(s1.size(), -7);
            sumas(Camino::Plano, r, a, s1.data());
            ganadores(Camino::Plano, r, a, g1.data());
            usarObjetivoVector(id);
            sumas(Camino::Rapido, r, a, s2.data());
            ganadores(Camino::Rapido, r, a, g2.data());
            usarObjetivoVector(0);
            QVERIFY(mismosBits(s1.data(), s2.data(), s1.size() * sizeof(float)));
            QVERIFY(g1 == g2);
        }
    }

    // The root and the quotient without the divider, at roots just beside
    // the points halfway between two singles (where an approximate root
    // could round the wrong way), at pulls just beside them (the same for an
    // approximate quotient), and at ordinary ones, at every instruction set:
    // the pull equals the plain steps' bit for bit.
    void cercaDeMitades_data()
    {
        QTest::addColumn<std::vector<double>>("cuadrados");
        QTest::newRow("raíces") << cuadradosCercaDeMitades();
        QTest::newRow("tirones") << cuadradosConPullCercaDeMitad(1.99e31, 16);
    }

    void cercaDeMitades()
    {
        QFETCH(std::vector<double>, cuadrados);
        for (const ObjetivoVector &o : objetivosVector()) {
            if (!o.disponible)
                continue;
            QVERIFY(usarObjetivoVector(o.id));
            const int distintos = pullsDistintos(cuadrados, 1.99e31);
            usarObjetivoVector(0);
            QVERIFY2(distintos == 0, o.nombre.c_str());
        }
    }

    void rapidoConPosicionesCualesquiera()
    {
        // Positions moved off the whole numbers, masses over the whole range,
        // and stars right on grid points' neighbours.
        Astros a = astrosDeSemilla(37, 5);
        std::mt19937_64 motor(77);
        auto sacar = [&] { return float(motor() >> 40) * (1.0f / 16777216.0f); };
        for (int k = 0; k < 37; ++k) {
            const double x = (sacar() - 0.5) * 9000.0 + sacar();
            const double y = (sacar() - 0.5) * 7000.0 - sacar() / 3;
            a.x[std::size_t(k)] = float(x);
            a.y[std::size_t(k)] = float(y);
            a.m[std::size_t(k)] = float(4.975E+29 + double(sacar()) * 1.98E+32);
        }
        a.x[0] = -3127.0f;
        a.y[0] = 2527.0f;
        compararCaminos(Rejilla::delCampo(kPasoMapa), a);
    }

    void rapidoInformaElError()
    {
        // A star on a grid point: r = 0, which the plain path reports.
        Astros a = astrosDeSemilla(3, 8);
        a.x[1] = -3127.5f;
        a.y[1] = 2527.5f;
        const Rejilla r = Rejilla::delCampo(kPasoCampos);
        std::vector<float> s(std::size_t(r.puntos()));
        std::vector<std::int32_t> g(s.size());
        for (int camino = 0; camino < 2; ++camino) {
            try {
                if (camino == 0)
                    sumas(Camino::Rapido, r, a, s.data());
                else
                    ganadores(Camino::Rapido, r, a, g.data());
                QFAIL("no error");
            } catch (const ErrorEjecucion &err) {
                QCOMPARE(err.tipo(), ErrorEjecucion::DivisionPorCero);
            }
        }
    }

    // Each column is handed over, in order, as soon as it is done, while the
    // later ones are still being computed: a slow run shows its progress as
    // it goes instead of at the end.
    void columnasEnOrdenMientrasSeCalcula_data()
    {
        QTest::addColumn<bool>("rapido");
        QTest::addRow("plano") << false;
        QTest::addRow("rapido escalar") << true;
    }
    void columnasEnOrdenMientrasSeCalcula()
    {
        QFETCH(bool, rapido);
        const Astros a = astrosDeSemilla(500, 21);
        const Rejilla r = Rejilla::delCampo(kPasoMapa);
        std::vector<float> s(std::size_t(r.puntos()), std::nanf(""));
        QVERIFY(usarObjetivoVector("SCALAR"));
        std::vector<int> orden;
        bool ultimaPendienteAlPrincipio = false;
        sumasPorColumnas(rapido ? Camino::Rapido : Camino::Plano, r, a, s.data(), [&](int c) {
            if (c == 0)
                ultimaPendienteAlPrincipio = std::isnan(s.back());
            // Column c is complete when it is handed over.
            for (int f = 0; f < r.filas(); ++f)
                QVERIFY(!std::isnan(s[std::size_t(c * r.filas() + f)]));
            orden.push_back(c);
        });
        usarObjetivoVector(0);
        QVERIFY(ultimaPendienteAlPrincipio);
        QCOMPARE(int(orden.size()), r.columnas());
        QVERIFY(std::is_sorted(orden.begin(), orden.end()));
        std::vector<float> plano(s.size());
        sumas(Camino::Plano, r, a, plano.data());
        QVERIFY(mismosBits(plano.data(), s.data(), s.size() * sizeof(float)));
    }

    void hilosQueFallan_data()
    {
        QTest::addColumn<int>("fallo");
        QTest::addRow("no arranca") << int(pruebas::FalloHilos::NoArranca);
        QTest::addRow("sin memoria") << int(pruebas::FalloHilos::SinMemoria);
    }

    // A helper thread that cannot start, or runs out of memory, is an error
    // the caller catches, never the end of the program; the next run works.
    void hilosQueFallan()
    {
        QFETCH(int, fallo);
        const Astros a = astrosDeSemilla(10, 3);
        const Rejilla r = Rejilla::delCampo(kPasoCampos);
        std::vector<float> s(std::size_t(r.puntos()));
        std::vector<std::int32_t> g(s.size());
        pruebas::simularFalloHilos(pruebas::FalloHilos(fallo));
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one core: the fast path starts no helper thread");
        bool fallaSumas = false, fallaGanadores = false;
        try {
            sumas(Camino::Rapido, r, a, s.data());
        } catch (const ErrorEjecucion &e) {
            fallaSumas = e.tipo() == ErrorEjecucion::HiloNoIniciado;
        } catch (const std::bad_alloc &) {
            fallaSumas = true;
        }
        try {
            ganadores(Camino::Rapido, r, a, g.data());
        } catch (const ErrorEjecucion &e) {
            fallaGanadores = e.tipo() == ErrorEjecucion::HiloNoIniciado;
        } catch (const std::bad_alloc &) {
            fallaGanadores = true;
        }
        pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno);
        QVERIFY(fallaSumas);
        QVERIFY(fallaGanadores);
        std::vector<float> plano(s.size());
        sumas(Camino::Plano, r, a, plano.data());
        sumas(Camino::Rapido, r, a, s.data());
        QVERIFY(mismosBits(plano.data(), s.data(), s.size() * sizeof(float)));
    }};

QTEST_APPLESS_MAIN(TstCampo)
#include "tst_campo.moc"
