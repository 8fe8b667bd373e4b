// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers of enParaleloEnOrden, kept from run to run: every piece once,
// the reports in order, an exception from anywhere on the caller's thread,
// and the same helpers serving run after run, failed runs and runs started
// from a report included.
#include "ErrorEjecucion.h"
#include "Hilos.h"

#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// What one run did: how often each piece was computed, the reports in the
// order they came, the threads that computed.
struct Corrida
{
    std::vector<int> veces;
    std::vector<int> orden;
    std::set<std::thread::id> hilos;
    bool informeAntesDeCalculo = false;
};

Corrida correr(int cuantos)
{
    Corrida c;
    std::unique_ptr<std::atomic<int>[]> veces(new std::atomic<int>[std::size_t(std::max(cuantos, 1))]());
    std::mutex cerrojo;
    enParaleloEnOrden(
        cuantos,
        [&](int i) {
            ++veces[std::size_t(i)];
            std::lock_guard<std::mutex> guarda(cerrojo);
            c.hilos.insert(std::this_thread::get_id());
        },
        [&](int i) {
            c.informeAntesDeCalculo = c.informeAntesDeCalculo || veces[std::size_t(i)] != 1;
            c.orden.push_back(i);
        });
    for (int i = 0; i < cuantos; ++i)
        c.veces.push_back(veces[std::size_t(i)]);
    return c;
}

bool hayAyudantes()
{
    return std::thread::hardware_concurrency() >= 2;
}

// Runs a run whose piece `quien` throws on a helper thread: the caller's
// own first piece waits until a helper has thrown, so that one surely did.
template <typename Excepcion>
void lanzarEnAyudante(const Excepcion &excepcion, std::atomic<bool> &lanzada)
{
    const std::thread::id llamador = std::this_thread::get_id();
    enParaleloEnOrden(
        64,
        [&](int) {
            if (std::this_thread::get_id() != llamador) {
                lanzada = true;
                throw excepcion;
            }
            while (!lanzada.load())
                std::this_thread::yield();
        },
        {});
}

} // namespace

class TstHilos : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno); }

    void cadaPiezaUnaVezEnOrden_data()
    {
        QTest::addColumn<int>("cuantos");
        QTest::addRow("ninguna") << 0;
        QTest::addRow("una") << 1;
        QTest::addRow("dos") << 2;
        QTest::addRow("columnas del mapa") << 251;
        QTest::addRow("muchas") << 5000;
    }

    // Run after run on the same helpers: each piece computed once and
    // reported after it was, the reports in order.
    void cadaPiezaUnaVezEnOrden()
    {
        QFETCH(int, cuantos);
        for (int vez = 0; vez < 20; ++vez) {
            const Corrida c = correr(cuantos);
            QCOMPARE(c.veces, std::vector<int>(std::size_t(cuantos), 1));
            std::vector<int> esperado(static_cast<std::size_t>(cuantos));
            std::iota(esperado.begin(), esperado.end(), 0);
            QCOMPARE(c.orden, esperado);
            QVERIFY(!c.informeAntesDeCalculo);
        }
    }

    // The helpers are started once: a helper that takes part in every run
    // (the caller's first piece waits for one) has seen them all on its
    // thread, which a thread started anew for each run could not.
    void mismosAyudantesEnCadaCorrida()
    {
        if (!hayAyudantes())
            QSKIP("one core: no helper thread is started");
        constexpr int kCorridas = 200;
        const std::thread::id llamador = std::this_thread::get_id();
        std::atomic<int> mayorVistas{0};
        for (int vez = 0; vez < kCorridas; ++vez) {
            std::atomic<bool> ayudo{false};
            enParaleloEnOrden(
                64,
                [&](int) {
                    if (std::this_thread::get_id() == llamador) {
                        while (!ayudo.load())
                            std::this_thread::yield();
                        return;
                    }
                    thread_local int vistas = 0, ultima = -1;
                    if (ultima != vez)
                        ultima = vez, ++vistas;
                    int antes = mayorVistas.load();
                    while (vistas > antes && !mayorVistas.compare_exchange_weak(antes, vistas)) {
                    }
                    ayudo = true;
                },
                {});
        }
        QCOMPARE(mayorVistas.load(), kCorridas);
    }

    // Told ahead that a run is near, the helpers wait awake for it: the run
    // (started now, or after they went back to sleep, or after many notices
    // in a row) is shared as ever, each piece once, the reports in order.
    void avisoAntesDeLaCorrida()
    {
        if (!hayAyudantes())
            QSKIP("one core: no helper thread is started");
        const std::thread::id llamador = std::this_thread::get_id();
        for (int espera : {0, 1, 5}) {
            for (int vez = 0; vez < 50; ++vez) {
                for (int aviso = 0; aviso < 1 + vez % 3; ++aviso)
                    avisarAyudantes();
                if (espera > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(espera));
                std::atomic<bool> ayudo{false};
                enParaleloEnOrden(
                    64,
                    [&](int) {
                        if (std::this_thread::get_id() != llamador)
                            ayudo = true;
                        else
                            while (!ayudo.load())
                                std::this_thread::yield();
                    },
                    {});
                const Corrida c = correr(251);
                QCOMPARE(c.veces, std::vector<int>(251, 1));
                QVERIFY(!c.informeAntesDeCalculo);
            }
        }
    }

    // What a helper throws comes out on the caller's thread, as it was
    // thrown; the next run works on the same helpers.
    void excepcionDeUnAyudanteLlegaAlLlamador()
    {
        if (!hayAyudantes())
            QSKIP("one core: no helper thread is started");
        for (int vez = 0; vez < 5; ++vez) {
            std::atomic<bool> lanzada{false};
            try {
                lanzarEnAyudante(ErrorEjecucion(ErrorEjecucion::DivisionPorCero), lanzada);
                QFAIL("nothing thrown");
            } catch (const ErrorEjecucion &e) {
                QCOMPARE(e.tipo(), ErrorEjecucion::DivisionPorCero);
            }
            lanzada = false;
            QVERIFY_THROWS_EXCEPTION(std::bad_alloc, lanzarEnAyudante(std::bad_alloc(), lanzada));
            const Corrida c = correr(300);
            QCOMPARE(c.veces, std::vector<int>(300, 1));
        }
    }

    // An exception of a piece (on whichever thread) or of a report stops
    // the run: it comes out here, nothing is reported from there on, and the
    // next run works.
    void excepcionDelLlamadorParaLaCorrida_data()
    {
        QTest::addColumn<bool>("enInforme");
        QTest::addRow("en un cálculo") << false;
        QTest::addRow("en un informe") << true;
    }

    void excepcionDelLlamadorParaLaCorrida()
    {
        QFETCH(bool, enInforme);
        std::vector<int> orden;
        try {
            enParaleloEnOrden(
                1000,
                [&](int i) {
                    if (!enInforme && i == 500)
                        throw std::runtime_error("cálculo");
                },
                [&](int i) {
                    if (enInforme && i == 500)
                        throw std::runtime_error("informe");
                    orden.push_back(i);
                });
            QFAIL("nothing thrown");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), enInforme ? QStringLiteral("informe") : QStringLiteral("cálculo"));
        }
        for (std::size_t i = 0; i < orden.size(); ++i)
            QCOMPARE(orden[i], int(i));
        if (enInforme)
            QCOMPARE(orden.size(), std::size_t(500));
        else
            QVERIFY(orden.size() <= 500);
        const Corrida c = correr(700);
        QCOMPARE(c.veces, std::vector<int>(700, 1));
    }

    // A run started from a report of another finds the helpers busy and
    // computes alone; both come out whole and in order.
    void corridaDentroDeUnInforme()
    {
        std::vector<Corrida> dentro;
        std::vector<int> orden;
        enParaleloEnOrden(
            50, [](int) {},
            [&](int i) {
                orden.push_back(i);
                dentro.push_back(correr(30));
            });
        QCOMPARE(orden.size(), std::size_t(50));
        for (std::size_t i = 0; i < orden.size(); ++i) {
            QCOMPARE(orden[i], int(i));
            QCOMPARE(dentro[i].veces, std::vector<int>(30, 1));
            QCOMPARE(dentro[i].orden.size(), std::size_t(30));
            QVERIFY(std::is_sorted(dentro[i].orden.begin(), dentro[i].orden.end()));
        }
    }

    // Runs on two threads at once: one has the helpers, the other computes
    // alone; neither loses or repeats a piece.
    void corridasEnDosHilos()
    {
        std::vector<Corrida> a, b;
        std::thread otro([&] {
            for (int vez = 0; vez < 100; ++vez)
                b.push_back(correr(200));
        });
        for (int vez = 0; vez < 100; ++vez)
            a.push_back(correr(200));
        otro.join();
        for (const std::vector<Corrida> *lista : {&a, &b})
            for (const Corrida &c : *lista) {
                QCOMPARE(c.veces, std::vector<int>(200, 1));
                QCOMPARE(c.orden.size(), std::size_t(200));
                QVERIFY(std::is_sorted(c.orden.begin(), c.orden.end()));
            }
    }

    // Helpers that cannot be started, or fail at once, are the caller's
    // error every time; once the machine has them again, runs work.
    void fallosSimulados_data()
    {
        QTest::addColumn<int>("fallo");
        QTest::addColumn<int>("tipo"); // -1: out of memory
        QTest::addRow("no arranca") << int(pruebas::FalloHilos::NoArranca) << int(ErrorEjecucion::HiloNoIniciado);
        QTest::addRow("sin memoria") << int(pruebas::FalloHilos::SinMemoria) << -1;
    }

    void fallosSimulados()
    {
        QFETCH(int, fallo);
        QFETCH(int, tipo);
        if (!hayAyudantes())
            QSKIP("one core: no helper thread is started");
        correr(100); // the helpers kept from a run before
        pruebas::simularFalloHilos(pruebas::FalloHilos(fallo));
        for (int vez = 0; vez < 10; ++vez) {
            int visto = 0;
            try {
                correr(100);
            } catch (const ErrorEjecucion &e) {
                visto = int(e.tipo());
            } catch (const std::bad_alloc &) {
                visto = -1;
            }
            QCOMPARE(visto, tipo);
        }
        pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno);
        const Corrida c = correr(100);
        QCOMPARE(c.veces, std::vector<int>(100, 1));
    }
};

QTEST_APPLESS_MAIN(TstHilos)
#include "tst_hilos.moc"
