// SPDX-License-Identifier: GPL-3.0-or-later
// The map's and the regions' figures worked out ahead, while a button is held
// down: taken only for the very field they were made for, the same pictures,
// extremes and progress as without them, errors thrown where the click is,
// and work no longer wanted stopped.
#include "Adelanto.h"
#include "DibujarCampos.h"
#include "ErrorEjecucion.h"
#include "Fijos.h"
#include "Hilos.h"
#include "MapaGravitatorio.h"
#include "Registro.h"

#include <QtTest>
#include <functional>
#include <thread>

using namespace Herramienta;

namespace {

// What a run left on the surface and the display.
struct Resultado
{
    Imagen imagen;
    Color fondo = 0;
    float x = 0, y = 0; // the current point
    std::int32_t contador = 0;
    IndicadorRegistro indicador;
    ExtremosMapa extremos;
    ResumenCampos resumen;
};

void compararResultados(const Resultado &a, const Resultado &b)
{
    QCOMPARE(a.imagen, b.imagen);
    QCOMPARE(a.fondo, b.fondo);
    QCOMPARE(a.x, b.x);
    QCOMPARE(a.y, b.y);
    QCOMPARE(a.contador, b.contador);
    QCOMPARE(a.indicador.valores, b.indicador.valores);
    QCOMPARE(a.indicador.textos, b.indicador.textos);
    QCOMPARE(a.indicador.refrescos, b.indicador.refrescos);
    QCOMPARE(a.indicador.distintos, b.indicador.distintos);
    QCOMPARE(a.indicador.valor, b.indicador.valor);
    QVERIFY(a.indicador.refrescoAntesDeTexto);
    QCOMPARE(a.extremos.hay, b.extremos.hay);
    QCOMPARE(a.extremos.xMayor, b.extremos.xMayor);
    QCOMPARE(a.extremos.yMayor, b.extremos.yMayor);
    QCOMPARE(a.extremos.sumaMayor, b.extremos.sumaMayor);
    QCOMPARE(a.extremos.xMenor, b.extremos.xMenor);
    QCOMPARE(a.extremos.yMenor, b.extremos.yMenor);
    QCOMPARE(a.extremos.sumaMenor, b.extremos.sumaMenor);
    QCOMPARE(a.resumen.estrellas, b.resumen.estrellas);
    QCOMPARE(a.resumen.mayor, b.resumen.mayor);
    QCOMPARE(a.resumen.puntosMayor, b.resumen.puntosMayor);
}

// The map or the regions on the field of n stars of this seed, on a surface
// of its own (changed first by cambiar, if given), with what was worked out
// ahead (if any).
Resultado analizar(int n, std::uint64_t semilla, Adelanto *adelanto, bool campos,
                   const std::function<void(Escena &)> &cambiar = {})
{
    Escena e(n, semilla);
    if (cambiar)
        cambiar(e);
    Resultado r;
    if (campos)
        DibujarCampos(e.espacio, e.estrellas, r.contador, r.indicador, Camino::Rapido, &r.resumen, adelanto);
    else
        MapaGravitatorio(e.espacio, e.estrellas, r.contador, r.indicador, Camino::Rapido, &r.extremos, adelanto);
    r.imagen = e.espacio.Image();
    r.fondo = e.espacio.BackColor();
    r.x = e.espacio.actualX();
    r.y = e.espacio.actualY();
    return r;
}

} // namespace

class TstAdelanto : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno); }

    void comoSinAdelanto_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("campos");
        QTest::addColumn<bool>("esperar"); // taken once done, or while it runs
        QTest::addColumn<bool>("ampliada"); // on a zoomed-in view
        for (int n : {2, 10, 100, 500})
            for (bool campos : {false, true})
                for (bool esperar : {true, false})
                    QTest::addRow("%d %s %s", n, campos ? "campos" : "mapa", esperar ? "hecho" : "en marcha")
                        << n << campos << esperar << false;
        QTest::addRow("100 mapa ampliada") << 100 << false << true << true;
        QTest::addRow("100 campos ampliada") << 100 << true << true << true;
    }

    // Taken when done, or while it still runs: the picture, the extremes or
    // the regions' summary, and every report, as without it.
    void comoSinAdelanto()
    {
        QFETCH(int, n);
        QFETCH(bool, campos);
        QFETCH(bool, esperar);
        QFETCH(bool, ampliada);
        const std::uint64_t semilla = 2026 + std::uint64_t(n);
        const auto vista = [ampliada](Escena &x) {
            if (ampliada)
                x.espacio.Scale(-1000, 800, 1400, -900);
        };
        const Resultado esperado = analizar(n, semilla, nullptr, campos, vista);
        Escena e(n, semilla);
        vista(e);
        Adelanto adelanto;
        campos ? adelanto.campos(e.espacio, e.estrellas) : adelanto.mapa(e.espacio, e.estrellas);
        if (esperar)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        compararResultados(analizar(n, semilla, &adelanto, campos, vista), esperado);
    }

    // Taken only by the same analysis of the same grid, field and view;
    // anything else finds nothing, and what was started is gone.
    void soloParaLoMismo()
    {
        Escena e(20, 5);
        const Rejilla mapa = Rejilla::crear(e.espacio.Width(), e.espacio.Height(), kPasoMapa);
        const Rejilla campos = Rejilla::crear(e.espacio.Width(), e.espacio.Height(), kPasoCampos);
        const Astros astros = leerAstros(e.estrellas);
        Astros otra = astros;
        otra.m[7] *= 2;
        std::vector<std::int32_t> ganadores(std::size_t(campos.puntos()));
        ExtremosRejilla donde;
        Superficie &s = e.espacio;
        Adelanto adelanto;

        adelanto.mapa(s, e.estrellas);
        QVERIFY(!adelanto.tomarMapa(s, mapa, otra, {}, donde));
        QVERIFY(!adelanto.tomarMapa(s, mapa, astros, {}, donde)); // dropped by the miss

        adelanto.mapa(s, e.estrellas);
        QVERIFY(!adelanto.tomarCampos(s, campos, astros, ganadores, {}));
        adelanto.campos(s, e.estrellas);
        QVERIFY(!adelanto.tomarMapa(s, mapa, astros, {}, donde));

        // The last one started is the one taken, once.
        adelanto.campos(s, e.estrellas);
        adelanto.mapa(s, e.estrellas);
        QVERIFY(adelanto.tomarMapa(s, mapa, astros, {}, donde));
        QVERIFY(!adelanto.tomarMapa(s, mapa, astros, {}, donde));

        // A field changed after its button went down is worked out anew, and
        // so is a map whose view changed (its picture is the view's).
        adelanto.mapa(s, e.estrellas);
        const auto cambiar = [](Escena &x) { x.estrellas[3].masa *= 3; };
        compararResultados(analizar(20, 5, &adelanto, false, cambiar), analizar(20, 5, nullptr, false, cambiar));
        adelanto.mapa(s, e.estrellas);
        const auto ampliar = [](Escena &x) { x.espacio.Scale(-500, 400, 500, -400); };
        compararResultados(analizar(20, 5, &adelanto, false, ampliar), analizar(20, 5, nullptr, false, ampliar));
    }

    // The columns come in order, each once, and a region's winners are in
    // place when its column is reported.
    void columnasEnOrden()
    {
        const Escena e(300, 8);
        const Rejilla rejilla = Rejilla::crear(e.espacio.Width(), e.espacio.Height(), kPasoCampos);
        const Astros astros = leerAstros(e.estrellas);
        std::vector<std::int32_t> esperados(std::size_t(rejilla.puntos()));
        ganadores(Camino::Plano, rejilla, astros, esperados.data());
        std::vector<std::int32_t> tomados(esperados.size(), -2);
        Adelanto adelanto;
        adelanto.campos(e.espacio, e.estrellas);
        int siguiente = 0;
        bool bien = true;
        QVERIFY(adelanto.tomarCampos(e.espacio, rejilla, astros, tomados, [&](int desde, int hasta) {
            bien = bien && desde == siguiente && hasta > desde;
            const std::size_t f = std::size_t(rejilla.filas());
            bien = bien && std::equal(tomados.begin(), tomados.begin() + std::ptrdiff_t(std::size_t(hasta) * f),
                                      esperados.begin());
            siguiente = hasta;
        }));
        QVERIFY(bien);
        QCOMPARE(siguiente, rejilla.columnas());
        QCOMPARE(tomados, esperados);
    }

    // A failure of the work ahead is the click's: thrown when it is taken.
    void errorAlTomar()
    {
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one core: the fast path starts no helper thread");
        const Escena e(500, 3);
        Adelanto adelanto;
        pruebas::simularFalloHilos(pruebas::FalloHilos::NoArranca);
        adelanto.mapa(e.espacio, e.estrellas);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pruebas::simularFalloHilos(pruebas::FalloHilos::Ninguno);
        // Taken after the machine has threads again: the failure was the
        // work's, and it is told.
        try {
            analizar(500, 3, &adelanto, false);
            QFAIL("no error");
        } catch (const ErrorEjecucion &error) {
            QCOMPARE(error.tipo(), ErrorEjecucion::HiloNoIniciado);
        }
        adelanto.mapa(e.espacio, e.estrellas);
        compararResultados(analizar(500, 3, &adelanto, false), analizar(500, 3, nullptr, false));
    }

    // A report that fails stops the work; the next one is worked out whole.
    void informeQueFalla()
    {
        const Escena e(500, 4);
        const Rejilla rejilla = Rejilla::crear(e.espacio.Width(), e.espacio.Height(), kPasoMapa);
        const Astros astros = leerAstros(e.estrellas);
        ExtremosRejilla donde;
        Superficie s = e.espacio;
        Adelanto adelanto;
        adelanto.mapa(e.espacio, e.estrellas);
        const auto falla = [](int, int) { throw ErrorEjecucion(ErrorEjecucion::Desbordamiento); };
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, adelanto.tomarMapa(s, rejilla, astros, falla, donde));
        QVERIFY(!adelanto.tomarMapa(s, rejilla, astros, {}, donde));
        adelanto.mapa(e.espacio, e.estrellas);
        compararResultados(analizar(500, 4, &adelanto, false), analizar(500, 4, nullptr, false));
    }

    // Dropped while it runs: by a new start, or with its owner.
    void paradoEnMarcha()
    {
        const Escena e(500, 6);
        for (int i = 0; i < 5; ++i) {
            Adelanto adelanto;
            adelanto.mapa(e.espacio, e.estrellas);
            adelanto.campos(e.espacio, e.estrellas);
            adelanto.mapa(e.espacio, e.estrellas);
        }
        Adelanto adelanto;
        adelanto.campos(e.espacio, e.estrellas);
        adelanto.mapa(e.espacio, e.estrellas);
        compararResultados(analizar(500, 6, &adelanto, false), analizar(500, 6, nullptr, false));
    }
};

QTEST_APPLESS_MAIN(TstAdelanto)
#include "tst_adelanto.moc"
