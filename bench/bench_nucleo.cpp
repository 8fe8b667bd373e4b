// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric core alone: the sums of the map, the winners of the regions,
// the grey levels, the map's levels as the fast path finds them; plain and
// fast paths, each vector width.
#include "Campo.h"
#include "FijosLanes.h"
#include "Grises.h"
#include "GrisesRapidos.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using Herramienta::kPasoCampos;
using Herramienta::kPasoMapa;

void BM_SumasPlano(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    const Rejilla r = Rejilla::delCampo(kPasoMapa);
    std::vector<float> s(std::size_t(r.puntos()));
    for (auto _ : st)
        sumas(Camino::Plano, r, a, s.data());
}

// Second argument: the instruction set, 0 the best of this processor, then
// the sets the fast path was built for in their order (1 AVX3, 2 AVX2, ...
// on x86-64); one the processor cannot run is skipped.
bool usarAncho(benchmark::State &st)
{
    const std::vector<ObjetivoVector> todos = objetivosVector();
    const long i = long(st.range(1));
    if (i == 0)
        return usarObjetivoVector(0);
    if (i > long(todos.size()) || !usarObjetivoVector(todos[std::size_t(i - 1)].id)) {
        st.SkipWithError("this processor cannot run this instruction set");
        return false;
    }
    return true;
}

void BM_SumasRapido(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    if (!usarAncho(st))
        return;
    const Rejilla r = Rejilla::delCampo(kPasoMapa);
    std::vector<float> s(std::size_t(r.puntos()));
    for (auto _ : st)
        sumas(Camino::Rapido, r, a, s.data());
    st.SetLabel(objetivoVectorActual());
    usarObjetivoVector(0);
}

// The map's second pass: grey levels of the sums.
void BM_NivelesGris(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    const Rejilla r = Rejilla::delCampo(kPasoMapa);
    std::vector<float> s(std::size_t(r.puntos()));
    sumas(Camino::Rapido, r, a, s.data());
    const float maximo = *std::max_element(s.begin(), s.end());
    std::vector<std::int16_t> g(s.size());
    for (auto _ : st)
        Herramienta::nivelesGris(s.data(), r.puntos(), maximo, 1, g.data());
}

void BM_GanadoresPlano(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    const Rejilla r = Rejilla::delCampo(kPasoCampos);
    std::vector<std::int32_t> g(std::size_t(r.puntos()));
    for (auto _ : st)
        ganadores(Camino::Plano, r, a, g.data());
}

void BM_GanadoresRapido(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    if (!usarAncho(st))
        return;
    const Rejilla r = Rejilla::delCampo(kPasoCampos);
    std::vector<std::int32_t> g(std::size_t(r.puntos()));
    for (auto _ : st)
        ganadores(Camino::Rapido, r, a, g.data());
    st.SetLabel(objetivoVectorActual());
    usarObjetivoVector(0);
}

// The map's numeric work as the window does it on the fast path: its grey
// levels, without every exact sum where the instruction set has
// approximate pulls (the exact sums and nivelesGris otherwise).
void BM_MapaGrises(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    if (!usarAncho(st))
        return;
    const Rejilla r = Rejilla::delCampo(kPasoMapa);
    std::vector<std::int16_t> g(std::size_t(r.puntos()));
    std::vector<float> s(g.size());
    for (auto _ : st) {
        if (!grisesRapidos(r, a, g.data(), {})) {
            sumas(Camino::Rapido, r, a, s.data());
            const float maximo = *std::max_element(s.begin(), s.end());
            const float minimo = std::min(1.0f, *std::min_element(s.begin(), s.end()));
            Herramienta::nivelesGris(s.data(), r.puntos(), maximo, minimo, g.data());
        }
    }
    st.SetLabel(objetivoVectorActual());
    usarObjetivoVector(0);
}

// The map's approximate sums alone, every column on this thread: the bulk
// of the fast levels' work. Third argument: columns side by side (1 or 4).
void BM_SumasAproximadas(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    if (!usarAncho(st))
        return;
    const Rejilla r = Rejilla::delCampo(kPasoMapa);
    campo::Preparado p = campo::preparar(r, a);
    campo::prepararSumasAproximadas(p);
    if (!p.aproximable || campo::capacidades().errorSumasAproximadas == 0) {
        st.SkipWithError("no approximate pulls on this instruction set");
        usarObjetivoVector(0);
        return;
    }
    std::vector<float> todas(std::size_t(r.columnas()) * std::size_t(p.filasPad));
    for (auto _ : st) {
        campo::sumasAproximadas(p, 0, r.columnas(), todas.data(), int(st.range(2)));
        benchmark::DoNotOptimize(todas.data());
    }
    st.SetLabel(objetivoVectorActual());
    usarObjetivoVector(0);
}

} // namespace

BENCHMARK(BM_SumasPlano)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumasRapido)->ArgsProduct({{10, 100, 500}, {0, 1, 2, 3, 4, 5}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NivelesGris)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapaGrises)->ArgsProduct({{100, 500}, {0, 1, 2, 3, 4, 5}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SumasAproximadas)->ArgsProduct({{10, 100, 500}, {0, 1, 2}, {1, 4}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanadoresPlano)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanadoresRapido)->ArgsProduct({{10, 100, 500}, {0, 1, 2, 3, 4, 5}})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
