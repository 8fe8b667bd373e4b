// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric core's bits at every instruction set this processor runs: the
// fast path's sums and winners against the plain path, bit for bit. Plain
// C++ without Qt, so that it runs where only the core is built, as on arm64
// under emulation; it prints one line per check and "N passed, M failed".
#include "Campo.h"
#include "FijosLanes.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

int aprobadas = 0, fallidas = 0, saltadas = 0;

void anotar(bool ok, const std::string &que)
{
    (ok ? aprobadas : fallidas)++;
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", que.c_str());
}

// A field on a grid with the plain path's values, made once for every set.
struct Caso
{
    std::string nombre;
    Astros astros;
    Rejilla rejilla;
    std::vector<float> sumas;
    std::vector<std::int32_t> ganadores;
};

Caso caso(const std::string &nombre, const Astros &a, float paso)
{
    Caso c{nombre + " step " + std::to_string(int(paso)), a, Rejilla::delCampo(paso), {}, {}};
    c.sumas.assign(std::size_t(c.rejilla.puntos()), 0.0f);
    c.ganadores.assign(c.sumas.size(), 0);
    sumas(Camino::Plano, c.rejilla, a, c.sumas.data());
    ganadores(Camino::Plano, c.rejilla, a, c.ganadores.data());
    return c;
}

// Sums and winners of the fast path at the forced set against the plain path.
void comparar(const Caso &c)
{
    const std::size_t n = c.sumas.size();
    std::vector<float> s2(n, -1.0f);
    std::vector<std::int32_t> g2(n, -7);
    const std::string objetivo = objetivoVectorActual();
    sumas(Camino::Rapido, c.rejilla, c.astros, s2.data());
    ganadores(Camino::Rapido, c.rejilla, c.astros, g2.data());
    anotar(mismosBits(c.sumas.data(), s2.data(), n * sizeof(float)), objetivo + " sums " + c.nombre);
    anotar(c.ganadores == g2, objetivo + " winners " + c.nombre);
}

// Roots, and pulls, just beside the points halfway between two singles,
// where a root or a quotient reached another way than the divider's could
// round the wrong way.
void cercaDeMitades(const std::vector<double> &raices, const std::vector<double> &pulls)
{
    anotar(pullsDistintos(raices, 1.99e31) == 0, objetivoVectorActual() + " roots beside halfway points");
    anotar(pullsDistintos(pulls, 1.99e31) == 0, objetivoVectorActual() + " pulls beside halfway points");
}

} // namespace

int main()
{
    std::vector<std::pair<std::string, Astros>> campos;
    for (int n : {1, 3, 37, 100})
        campos.emplace_back("seeded " + std::to_string(n), astrosDeSemilla(n, std::uint64_t(n) * 13 + 5));
    // Positions off the whole numbers and masses over the whole range.
    Astros libres = astrosDeSemilla(29, 77);
    std::mt19937_64 motor(77);
    auto sacar = [&] { return float(motor() >> 40) * (1.0f / 16777216.0f); };
    for (std::size_t k = 0; k < libres.x.size(); ++k) {
        libres.x[k] = float((sacar() - 0.5) * 9000.0 + sacar());
        libres.y[k] = float((sacar() - 0.5) * 7000.0 - sacar() / 3);
        libres.m[k] = float(4.975E+29 + double(sacar()) * 1.98E+32);
    }
    campos.emplace_back("free positions", libres);
    campos.emplace_back("ties and near ties", astrosEmpatados());
    campos.emplace_back("pairs of nearly equal pulls", astrosCasiEmpatados());
    const std::vector<double> raices = cuadradosCercaDeMitades();
    const std::vector<double> pulls = cuadradosConPullCercaDeMitad(1.99e31, 16);
    std::vector<Caso> casos;
    for (const auto &[nombre, a] : campos)
        for (float paso : {25.0f, 50.0f})
            casos.push_back(caso(nombre, a, paso));
    // A finer grid passes nearer the points where two pulls are equal.
    casos.push_back(caso("pairs of nearly equal pulls", astrosCasiEmpatados(), 10.0f));

    const std::vector<EscalaNiveles> escalas = escalasNiveles(20, 23);
    for (const ObjetivoVector &o : objetivosVector()) {
        if (!o.disponible || !usarObjetivoVector(o.id)) {
            ++saltadas;
            std::printf("SKIP: %s (this processor cannot run it)\n", o.nombre.c_str());
            continue;
        }
        for (const Caso &c : casos)
            comparar(c);
        cercaDeMitades(raices, pulls);
        // The map's levels without every exact sum (or, where there are no
        // approximate pulls, declined without a word).
        anotar(nivelesDeCotasDistintos(escalas) == 0, objetivoVectorActual() + " grey levels of bounds in the lanes");
        for (const auto &[nombre, a] : campos) {
            anotar(compararGrisesRapidos(Rejilla::delCampo(Herramienta::kPasoMapa), a) != 0,
                   objetivoVectorActual() + " map levels " + nombre);
            anotar(sumasAproximadasJuntasComoSueltas(Rejilla::delCampo(Herramienta::kPasoMapa), a),
                   objetivoVectorActual() + " approximate sums four columns side by side, " + nombre);
            anotar(sumasAproximadasDentroDeLaCota(Rejilla::delCampo(Herramienta::kPasoMapa), a),
                   objetivoVectorActual() + " approximate sums within their bound, " + nombre);
        }
        usarObjetivoVector(0);
    }
    std::printf("%d passed, %d failed, %d skipped\n", aprobadas, fallidas, saltadas);
    return fallidas == 0 && aprobadas > 0 ? 0 : 1;
}
