// The numeric core's sums and winners: the fast path against the plain one,
// bit for bit; the grey levels; the thread helper's failures.
#include "Campo.h"
#include "ErrorEjecucion.h"
#include "FijosNucleo.h"
#include "Grises.h"
#include "Hilos.h"

#include <QtTest>
#include <new>
#include <random>
#include <thread>

using namespace Herramienta;

namespace {

// Grid steps of the map and of the regions.
constexpr float kPasoMapa = 25;
constexpr float kPasoCampos = 50;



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

} // namespace

class TstCampo : public QObject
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
        const Astros a = astrosDeSemilla(n, std::uint64_t(semilla));
        for (float paso : {kPasoMapa, kPasoCampos}) {
            compararCaminos(Rejilla::crear(6255, 5055, paso), a);
            if (QTest::currentTestFailed())
                return;
        }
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
        const Astros a = astrosDeSemilla(100, 11);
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
        compararCaminos(Rejilla::crear(6255, 5055, kPasoMapa), a);
    }

    void rapidoInformaElError()
    {
        // A star on a grid point: r = 0, which the plain path reports.
        Astros a = astrosDeSemilla(3, 8);
        a.x[1] = -3127.5f;
        a.y[1] = 2527.5f;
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
        const Rejilla r = Rejilla::crear(6255, 5055, kPasoCampos);
        std::vector<float> s(std::size_t(r.puntos()));
        std::vector<std::int32_t> g(s.size());
        pruebas::simularFalloHilos(pruebas::FalloHilos(fallo));
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one core: the fast path starts no helper thread");
        bool sumas = false, ganadores = false;
        try {
            sumasRapido(r, a, s.data());
        } catch (const ErrorEjecucion &e) {
            sumas = e.tipo() == ErrorEjecucion::HiloNoIniciado;
        } catch (const std::bad_alloc &) {
            sumas = true;
        }
        try {
            ganadoresRapido(r, a, g.data());
        } catch (const ErrorEjecucion &e) {
            ganadores = e.tipo() == ErrorEjecucion::HiloNoIniciado;
        } catch (const std::bad_alloc &) {
            ganadores = true;
        }
        pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno);
        QVERIFY(sumas);
        QVERIFY(ganadores);
        std::vector<float> plano(s.size());
        sumasPlano(r, a, plano.data());
        sumasRapido(r, a, s.data());
        QVERIFY(mismosBits(plano.data(), s.data(), s.size() * sizeof(float)));
    }
};

QTEST_APPLESS_MAIN(TstCampo)
#include "tst_campo.moc"
