// The numeric core alone: the sums of the map, the winners of the regions,
// the grey levels; plain and fast paths, each vector width.
#include "Campo.h"
#include "FijosNucleo.h"
#include "Grises.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The laid-out surface in twips and the grid steps of the map and regions.
constexpr float kAncho = 6255, kAlto = 5055;
constexpr float kPasoMapa = 25, kPasoCampos = 50;

void BM_SumasPlano(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    const Rejilla r = Rejilla::crear(kAncho, kAlto, kPasoMapa);
    std::vector<float> s(std::size_t(r.puntos()));
    for (auto _ : st)
        sumasPlano(r, a, s.data());
}

// Second argument: 0 the widest vector unit, 1 AVX2, 2 scalar lanes.
void usarAncho(benchmark::State &st)
{
    const AnchoVector anchos[] = {AnchoVector::Automatico, AnchoVector::Avx2, AnchoVector::Escalar};
    usarAnchoVector(st.range(1) >= 0 && st.range(1) < 3 ? anchos[st.range(1)] : AnchoVector::Automatico);
}

void BM_SumasRapido(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    usarAncho(st);
    const Rejilla r = Rejilla::crear(kAncho, kAlto, kPasoMapa);
    std::vector<float> s(std::size_t(r.puntos()));
    for (auto _ : st)
        sumasRapido(r, a, s.data());
    st.SetLabel(anchoVectorRapido());
    usarAnchoVector(AnchoVector::Automatico);
}

// The map's second pass: grey levels of the sums.
void BM_NivelesGris(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    const Rejilla r = Rejilla::crear(kAncho, kAlto, kPasoMapa);
    std::vector<float> s(std::size_t(r.puntos()));
    sumasRapido(r, a, s.data());
    const float maximo = *std::max_element(s.begin(), s.end());
    std::vector<std::int16_t> g(s.size());
    for (auto _ : st)
        Herramienta::nivelesGris(s.data(), r.puntos(), maximo, 1, g.data());
}

void BM_GanadoresPlano(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    const Rejilla r = Rejilla::crear(kAncho, kAlto, kPasoCampos);
    std::vector<std::int32_t> g(std::size_t(r.puntos()));
    for (auto _ : st)
        ganadoresPlano(r, a, g.data());
}

void BM_GanadoresRapido(benchmark::State &st)
{
    const Astros a = astrosDeSemilla(int(st.range(0)), 12345 + std::uint64_t(st.range(0)));
    usarAncho(st);
    const Rejilla r = Rejilla::crear(kAncho, kAlto, kPasoCampos);
    std::vector<std::int32_t> g(std::size_t(r.puntos()));
    for (auto _ : st)
        ganadoresRapido(r, a, g.data());
    st.SetLabel(anchoVectorRapido());
    usarAnchoVector(AnchoVector::Automatico);
}

} // namespace

BENCHMARK(BM_SumasPlano)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumasRapido)->ArgsProduct({{10, 100, 500}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NivelesGris)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanadoresPlano)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanadoresRapido)->ArgsProduct({{10, 100, 500}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
