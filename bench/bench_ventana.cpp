// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the whole map and regions on a surface, of the click handlers
// with drawing and progress, of a scene reset and of a click zoom.
#include "DibujarCampos.h"
#include "Fijos.h"
#include "Herramienta.h"
#include "MapaGravitatorio.h"
#include "Progreso.h"
#include "SelectorCuenta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "Zoom.h"
#include "fmrInicial.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The tests' scene of n stars, from a fixed seed.
Escena escena(std::int64_t n)
{
    return Escena(int(n), 12345 + std::uint64_t(n));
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

// The click handlers of the real window, progress display included.
fmrInicial *ventana(int n)
{
    static fmrInicial *v = nullptr;
    if (!v) {
        v = new fmrInicial;
        v->show();
    }
    const int i = v->Combo1->findText(QString::number(n));
    v->Combo1->setCurrentIndex(i);
    v->Combo1_Click();
    QApplication::processEvents();
    return v;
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

void BM_Reiniciar(benchmark::State &st)
{
    Superficie espacio;
    TablaEstrellas estrellas;
    Aleatorio azar;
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
