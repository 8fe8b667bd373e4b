// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the whole map and regions on a surface, of the click handlers
// with drawing and progress, of a scene reset and of a click zoom; and what a
// user waits for: from the release of a real click on "Mapa Gravitatorio" or
// "Dibujar Campos" to the last repaint of the window, as the X server sees
// it (run under bench/ventana.sh, which starts Xvfb), the button held down
// as a person holds it or (Seguido) released at once. Every field comes from
// a fixed seed (--semilla=N to choose another), so that two builds time the
// same work.
#include "DibujarCampos.h"
#include "Fijos.h"
#include "Herramienta.h"
#include "MapaGravitatorio.h"
#include "ObservadorX.h"
#include "Progreso.h"
#include "SelectorCuenta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "Zoom.h"
#include "fmrInicial.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <string>

namespace {

std::uint64_t g_semilla = 12345;

// The field of n stars of the chosen seed.
std::uint64_t semillaDe(std::int64_t n)
{
    return g_semilla + std::uint64_t(n);
}

Escena escena(std::int64_t n)
{
    return Escena(int(n), semillaDe(n));
}

// The whole map and regions, drawing and progress included, without a window.
void BM_MapaCompleto(benchmark::State &st)
{
    Escena e = escena(st.range(0));
    IndicadorMudo ind;
    std::int32_t contador = 0;
    for (auto _ : st)
        Herramienta::MapaGravitatorio(e.espacio, e.estrellas, contador, ind);
}

void BM_CamposCompleto(benchmark::State &st)
{
    Escena e = escena(st.range(0));
    IndicadorMudo ind;
    std::int32_t contador = 0;
    for (auto _ : st)
        Herramienta::DibujarCampos(e.espacio, e.estrellas, contador, ind);
}

// The real window, opened on the seeded field of n stars (one window at a
// time, made again when the count changes).
std::unique_ptr<fmrInicial> g_ventana; // closed before the application ends

fmrInicial *ventana(int n)
{
    std::unique_ptr<fmrInicial> &v = g_ventana;
    static int cuenta = -1;
    if (!v || cuenta != n) {
        v.reset();
        CampoInicial campo;
        campo.estrellas = n;
        campo.semilla = semillaDe(n);
        v = std::make_unique<fmrInicial>(campo);
        v->show();
        cuenta = n;
    }
    QApplication::processEvents();
    return v.get();
}

// Second argument: 0 the fast path, 1 the plain reference path.
void BM_cmdMapa_Click(benchmark::State &st)
{
    fmrInicial *v = ventana(int(st.range(0)));
    v->fijarCamino(st.range(1) ? Camino::Plano : Camino::Rapido);
    for (auto _ : st) {
        v->cmdMapa_Click();
        QApplication::processEvents();
    }
    v->fijarCamino(Camino::Rapido);
}

void BM_cmdcampos_Click(benchmark::State &st)
{
    fmrInicial *v = ventana(int(st.range(0)));
    v->fijarCamino(st.range(1) ? Camino::Plano : Camino::Rapido);
    for (auto _ : st) {
        v->cmdcampos_Click();
        QApplication::processEvents();
    }
    v->fijarCamino(Camino::Rapido);
}

using Reloj = ObservadorX::Reloj;

constexpr int kPausaEntreClics = 20; // ms, above the progress display's frame
constexpr int kPulsado = 50;         // ms a person holds a button down, at the quickest

double milisegundos(Reloj::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Handles events until the program has nothing left to draw: no repaint
// heard after everything it sent the server was done, twice in a row.
ObservadorX::Visto reposar(ObservadorX &observador)
{
    ObservadorX::Visto antes{};
    for (bool primera = true;; primera = false) {
        QApplication::processEvents();
        sincronizarPrograma();
        const ObservadorX::Visto ahora = observador.sincronizar();
        if (!primera && ahora.danos == antes.danos)
            return ahora;
        antes = ahora;
    }
}

// A real click on a button of the window, timed from its release to the
// last repaint the server reports; the phases of that time beside it. The
// button is held down as a person holds it (kPulsado), until the program is
// at rest; or (seguido) released at once, as a script's click, the press's
// own work then inside the time.
void clicReal(benchmark::State &st, BotonComando *fmrInicial::*boton, bool seguido = false)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        st.SkipWithError("needs an X server: run bench/ventana.sh");
        return;
    }
    fmrInicial *v = ventana(int(st.range(0)));
    QPushButton *b = v->*boton;
    ObservadorX observador(std::uint32_t(v->winId()));
    if (!observador.listo()) {
        st.SkipWithError("the X server lacks XTest or DAMAGE");
        return;
    }
    // The release as the program gets it, and the handler's end (this is
    // connected after the window's own handler, so it runs after it).
    Reloj::time_point llegada, fin;
    struct Llegada : QObject
    {
        Reloj::time_point *t;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonRelease)
                *t = Reloj::now();
            return false;
        }
    } filtro;
    filtro.t = &llegada;
    b->installEventFilter(&filtro);
    bool hecho = false;
    const QMetaObject::Connection conexion = QObject::connect(b, &QPushButton::clicked, [&] {
        fin = Reloj::now();
        hecho = true;
    });
    const QPoint centro = b->mapToGlobal(b->rect().center());
    observador.mover(centro.x(), centro.y());
    reposar(observador);
    double entrada = 0, manejador = 0, pantalla = 0, rectangulos = 0;
    for (auto _ : st) {
        // A person's clicks come far apart, more than a screen frame: the
        // program is found at rest, not in the middle of its last frame.
        st.PauseTiming();
        QElapsedTimer reposo;
        reposo.start();
        while (reposo.elapsed() < kPausaEntreClics)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        st.ResumeTiming();
        std::uint64_t antes = observador.sincronizar().danos;
        if (!seguido) {
            QElapsedTimer pulsado;
            pulsado.start();
            observador.pulsar();
            while (!b->isDown())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            while (pulsado.elapsed() < kPulsado)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            antes = reposar(observador).danos;
        }
        hecho = false;
        const Reloj::time_point inicio = Reloj::now();
        if (seguido)
            observador.pulsar();
        observador.soltar();
        while (!hecho)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const ObservadorX::Visto visto = reposar(observador);
        st.SetIterationTime(std::chrono::duration<double>(visto.ultimo - inicio).count());
        entrada += milisegundos(llegada - inicio);
        manejador += milisegundos(fin - llegada);
        pantalla += milisegundos(visto.ultimo - fin);
        rectangulos += double(visto.danos - antes);
    }
    QObject::disconnect(conexion);
    b->removeEventFilter(&filtro);
    // Means over the iterations, in milliseconds: the release on its way to
    // the program, the handler, and the screen's update after it; and how
    // many rectangles the server drew into the window.
    const double veces = double(st.iterations());
    st.counters["rectangulos"] = rectangulos / veces;
    st.counters["entrada_ms"] = entrada / veces;
    st.counters["manejador_ms"] = manejador / veces;
    st.counters["pantalla_ms"] = pantalla / veces;
}

void BM_ClicMapa(benchmark::State &st)
{
    clicReal(st, &fmrInicial::cmdMapa);
}

void BM_ClicCampos(benchmark::State &st)
{
    clicReal(st, &fmrInicial::cmdcampos);
}

void BM_ClicMasiva(benchmark::State &st)
{
    clicReal(st, &fmrInicial::cmdMasiva);
}

void BM_ClicMapaSeguido(benchmark::State &st)
{
    clicReal(st, &fmrInicial::cmdMapa, true);
}

void BM_ClicCamposSeguido(benchmark::State &st)
{
    clicReal(st, &fmrInicial::cmdcampos, true);
}

void BM_Reiniciar(benchmark::State &st)
{
    Superficie espacio;
    TablaEstrellas estrellas;
    Aleatorio azar;
    azar.sembrar(semillaDe(st.range(0)));
    for (auto _ : st) {
        std::vector<std::string> lista;
        estrellas.redimensionar(int(st.range(0)));
        Herramienta::Reiniciar(espacio, estrellas, azar, lista);
    }
}

void BM_Combo1_Click(benchmark::State &st)
{
    fmrInicial *v = ventana(int(st.range(0)));
    for (auto _ : st) {
        v->Combo1_Click();
        QApplication::processEvents();
    }
}

// A click zoom in the middle of the field, and a drag that keeps every star
// in view (each star inside is followed by the axes).
void BM_AmpliarClic(benchmark::State &st)
{
    Escena e = escena(st.range(0));
    for (auto _ : st) {
        e.espacio.Scale(-3127.5f, 2527.5f, 3127.5f, -2527.5f);
        Herramienta::Ampliar(e.espacio, e.estrellas, -500, 500, 500, -500);
    }
}

void BM_AmpliarTodo(benchmark::State &st)
{
    Escena e = escena(st.range(0));
    for (auto _ : st)
        Herramienta::Ampliar(e.espacio, e.estrellas, -3200, 2600, 3200, -2600);
}

void BM_VentanaVisible(benchmark::State &st)
{
    for (auto _ : st) {
        fmrInicial v;
        v.show();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_ClicMapa)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ClicCampos)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ClicMasiva)->Arg(500)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ClicMapaSeguido)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ClicCamposSeguido)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_MapaCompleto)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CamposCompleto)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_cmdMapa_Click)->ArgsProduct({{10, 100, 500}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_cmdcampos_Click)->ArgsProduct({{10, 100, 500}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Reiniciar)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Combo1_Click)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AmpliarClic)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmpliarTodo)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VentanaVisible)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Our own option first: the benchmark library refuses what it does not
    // know.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--semilla=", 10) == 0) {
            g_semilla = std::stoull(argv[i] + 10);
            std::memmove(argv + i, argv + i + 1, sizeof(char *) * std::size_t(argc - i));
            --argc, --i;
        }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_ventana.reset();
    return 0;
}
