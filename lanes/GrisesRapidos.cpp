// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrisesRapidos.h"

#include "Eleccion.h"
#include "Grises.h"
#include "Hilos.h"
#include "Lanes.h"
#include "Preparado.h"
#include "SumasSueltas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using namespace campo;
using Herramienta::nivelGris;

namespace {

// Work of fewer pulls than this costs less on this thread than handed out
// to the helpers (waking them and waiting for them).
constexpr double kPullsEnParalelo = 1 << 19;

// A block of the map with this many points whose bounds straddle a change
// of level has its sums refined, rather than each of them summed exactly.
constexpr std::ptrdiff_t kDudasParaRefinar = 6;

// calcular(i) for i = 0 .. cuantos - 1, over all cores where that pays.
template <class F>
void repartir(int cuantos, double pulls, const F &calcular)
{
    if (pulls < kPullsEnParalelo) {
        for (int i = 0; i < cuantos; ++i)
            calcular(i);
        return;
    }
    avisarAyudantes();
    enParaleloEnOrden(cuantos, calcular, {});
}

// The map's blocks: groups of four columns by blocks of kAltoBloqueMapa rows,
// with the bounds of their sums (made once for the tables) and what each
// needs.
struct Bloques
{
    enum Estado : std::uint8_t { Pendiente, Sumado, Blanco, Refinar };
    int columnas = 0, grupos = 0, bloques = 0, alto = 0;
    std::size_t paso = 0; // bloquesMapaPad
    const std::vector<float> &U, &L;
    std::vector<Estado> estado; // grupo * bloques + bloque

    Bloques(Preparado &p, int columnasRejilla)
        : columnas(columnasRejilla), grupos((columnas + 3) / 4), bloques(p.bloquesMapa), alto(kAltoBloqueMapa),
          paso(std::size_t(p.bloquesMapaPad)), U(p.cotaSuperiorMapa), L(p.cotaInferiorMapa),
          estado(std::size_t(grupos) * std::size_t(bloques), Pendiente)
    {
        if (p.conCotasMapa)
            return;
        p.cotaSuperiorMapa.resize(std::size_t(grupos) * paso);
        p.cotaInferiorMapa.resize(p.cotaSuperiorMapa.size());
        constexpr int kTrozo = 8;
        repartir((grupos + kTrozo - 1) / kTrozo, 2.0 * double(grupos) * double(paso) * double(p.n), [&](int i) {
            const int g0 = i * kTrozo;
            cotasBloquesMapa(p, columnas, g0, std::min(kTrozo, grupos - g0), &p.cotaSuperiorMapa[std::size_t(g0) * paso],
                             &p.cotaInferiorMapa[std::size_t(g0) * paso]);
        });
        p.conCotasMapa = true;
    }
    float u(int g, int b) const { return U[std::size_t(g) * paso + std::size_t(b)]; }
    float l(int g, int b) const { return L[std::size_t(g) * paso + std::size_t(b)]; }
    Estado &de(int g, int b) { return estado[std::size_t(g) * std::size_t(bloques) + std::size_t(b)]; }
    // Group g's columns: c0(g) .. c1(g) - 1.
    int c0(int g) const { return g * 4; }
    int c1(int g) const { return std::min(columnas, g * 4 + 4); }
    int desde(int b) const { return b * alto; }
    // The rows of blocks b0 .. b1 - 1 in the grid (hasta = filas) or padded.
    int hasta(int b1, int filas) const { return std::min(b1 * alto, filas); }

    // For each run of blocks b of group g where es(state of b), hacer(b0, b1).
    template <class Es, class F>
    void tramosDonde(int g, const Es &es, const F &hacer)
    {
        for (int b = 0; b < bloques;) {
            if (!es(de(g, b))) {
                ++b;
                continue;
            }
            const int b0 = b;
            while (b < bloques && es(de(g, b)))
                ++b;
            hacer(b0, b);
        }
    }
    // The same for the blocks in state e.
    template <class F>
    void tramos(int g, Estado e, const F &hacer)
    {
        tramosDonde(g, [e](Estado x) { return x == e; }, hacer);
    }
};

} // namespace

bool grisesRapidos(const Rejilla &rejilla, const Astros &astros, std::int16_t *grises,
                   const ColumnasListas &alListo, ExtremosRejilla *donde)
{
    TablasPrestadas prestadas(rejilla);
    Preparado &p = *prestadas;
    preparar(p, rejilla, astros);
    const Eleccion eleccion = elegir(p);
    const int filas = p.filas;
    const int columnas = rejilla.columnas();
    const std::size_t puntos = std::size_t(filas) * std::size_t(columnas);
    if (!eleccion.grisesPorCotas || puntos == 0)
        return false;
    prepararSumasAproximadas(p);
    // The approximate sum lies within E of the exact one (see Eleccion.cpp):
    // bounds of each exact sum, with room for their own rounding (a product
    // by a positive factor keeps the order of the sums). A block's bounds
    // are sums at other points of the grid: E more room each way.
    const double E = eleccion.errorSumas;
    const double abajo = (1 - 0x1p-40) / (1 + E), arriba = (1 + 0x1p-40) / (1 - E);
    const double abajoBloque = abajo * (1 - E), arribaBloque = arriba * (1 + E);

    // Which blocks may hold the largest sum, or (where asked) the smallest:
    // those get their approximate sums first, and only those. The block of
    // the largest U, and the one of the smallest L, are summed first for a
    // bound of each (one sum is no larger than the largest, nor smaller than
    // the smallest). Where a sum may lie below 1 (the smallest sum then
    // sets the scale) or a bound is not finite, every block is summed.
    Bloques bl(p, columnas);
    bool todos = false;
    int gMayor = 0, bMayor = 0, gMenor = 0, bMenor = 0;
    for (int g = 0; g < bl.grupos; ++g)
        for (int b = 0; b < bl.bloques; ++b) {
            todos = todos || !std::isfinite(bl.u(g, b)) || !(bl.l(g, b) * abajoBloque >= 1);
            if (bl.u(g, b) > bl.u(gMayor, bMayor))
                gMayor = g, bMayor = b;
            if (bl.l(g, b) < bl.l(gMenor, bMenor))
                gMenor = g, bMenor = b;
        }

    // The approximate sums of a group's blocks in one state, each column's
    // rows padded to filasPad, and their largest and smallest.
    const std::size_t paso = std::size_t(p.filasPad);
    const std::unique_ptr<float[]> aproximada(new float[std::size_t(columnas) * paso]); // only summed rows are read
    auto sumar = [&](int g, Bloques::Estado e) {
        bl.tramos(g, e, [&](int b0, int b1) {
            sumasAproximadas(p, bl.c0(g), bl.c1(g) - bl.c0(g), aproximada.get() + std::size_t(bl.c0(g)) * paso, 4,
                             bl.desde(b0), bl.hasta(b1, p.filasPad));
        });
    };
    auto extremosDe = [&](int g, Bloques::Estado e, float &menor, float &mayor) {
        for (int c = bl.c0(g); c < bl.c1(g); ++c)
            bl.tramos(g, e, [&](int b0, int b1) {
                float m, M;
                const int r0 = bl.desde(b0);
                campo::extremos(aproximada.get() + std::size_t(c) * paso + std::size_t(r0),
                                bl.hasta(b1, filas) - r0, &m, &M);
                mayor = std::max(mayor, M);
                menor = std::min(menor, m);
            });
    };
    double cotaMayor = 0, cotaMenor = std::numeric_limits<double>::infinity();
    if (!todos)
        for (const auto &[g, b] : {std::pair(gMayor, bMayor), std::pair(gMenor, bMenor)}) {
            bl.de(g, b) = Bloques::Sumado;
            sumar(g, Bloques::Sumado);
            float menor = std::numeric_limits<float>::infinity(), mayor = 0;
            extremosDe(g, Bloques::Sumado, menor, mayor);
            cotaMayor = std::max(cotaMayor, mayor * abajo);
            cotaMenor = std::min(cotaMenor, menor * arriba);
            bl.de(g, b) = Bloques::Pendiente;
        }
    for (int g = 0; g < bl.grupos; ++g)
        for (int b = 0; b < bl.bloques; ++b)
            if (todos || bl.u(g, b) * arribaBloque >= cotaMayor || (donde && bl.l(g, b) * abajoBloque <= cotaMenor))
                bl.de(g, b) = Bloques::Sumado;

    std::vector<float> mayorGrupo(std::size_t(bl.grupos), -1), menorGrupo(mayorGrupo.size(),
                                                                             std::numeric_limits<float>::infinity());
    std::vector<int> sumados;
    const std::size_t bloquesSumados = std::size_t(std::count(bl.estado.begin(), bl.estado.end(), Bloques::Sumado));
    for (int g = 0; g < bl.grupos; ++g)
        if (std::find(&bl.de(g, 0), &bl.de(g, 0) + bl.bloques, Bloques::Sumado) != &bl.de(g, 0) + bl.bloques)
            sumados.push_back(g);
    repartir(int(sumados.size()), double(bloquesSumados) * 4 * bl.alto * p.n, [&](int i) {
        const int g = sumados[std::size_t(i)];
        sumar(g, Bloques::Sumado);
        extremosDe(g, Bloques::Sumado, menorGrupo[std::size_t(g)], mayorGrupo[std::size_t(g)]);
    });

    const float aMayor = *std::max_element(mayorGrupo.begin(), mayorGrupo.end());
    const float aMenor = *std::min_element(menorGrupo.begin(), menorGrupo.end());
    const double mayorAbajo = aMayor * abajo, menorArriba = aMenor * arriba;
    const bool bajoUno = aMenor * abajo < 1;
    auto dudaExtremo = [&](float a) {
        return a * arriba >= mayorAbajo || (bajoUno && a * abajo < 1) || (donde && a * abajo <= menorArriba);
    };

    // The exact sums of the points that may hold the largest or (below 1,
    // where the scale's smallest starts) the smallest sum; the others cannot.
    // Where the caller asks where the extremes lie, every point that may
    // hold the smallest sum is summed too (its level is the same either way).
    Puntos extremos;
    for (int c = 0; c < columnas; ++c) {
        const int g = c / 4;
        if (dudaExtremo(mayorGrupo[std::size_t(g)]) || dudaExtremo(menorGrupo[std::size_t(g)]))
            bl.tramos(g, Bloques::Sumado, [&](int b0, int b1) {
                for (int r = bl.desde(b0); r < bl.hasta(b1, filas); ++r)
                    if (dudaExtremo(aproximada[std::size_t(c) * paso + std::size_t(r)]))
                        extremos.poner(c, r);
            });
    }
    avisarAyudantes();
    const std::vector<float> sumasExtremos = sumasExactas(p, eleccion, rejilla, extremos);
    float maximo = 0, minimo = 1;
    for (float s : sumasExtremos) {
        if (s > maximo)
            maximo = s;
        if (s < minimo)
            minimo = s;
    }
    if (donde) {
        *donde = {};
        for (std::size_t i = 0; i < extremos.size(); ++i) {
            const std::size_t j = std::size_t(extremos.columnas[i]) * std::size_t(filas) + std::size_t(extremos.filas[i]);
            donde->anotar(i == 0, j, sumasExtremos[i]);
        }
    }

    // A level from the bounds where both give it (every point's both
    // levels in the lanes); the exact sum elsewhere. A block whose every
    // sum is white at its bound needs no sums: the rest get them now, group
    // by group, each group's columns reported as it is done.
    const bool escalaValida = std::isfinite(maximo) && std::isfinite(minimo) &&
                              double(maximo) - double(minimo) > 0 && 1500 * (aMenor * abajo) >= minimo;
    const EscalaCotas escala = escalaCotas(abajo, arriba, maximo, minimo);
    const EscalaCotas escalaBloque = escalaCotas(abajoBloque, arribaBloque, maximo, minimo);
    // Where a set's sums come unrefined, a block with a point whose bounds
    // straddle a change of level gets its sums refined, and narrower bounds,
    // before any point of it is summed exactly.
    const double refinado = eleccion.errorSumasRefinadas;
    const bool refinar = refinado < E;
    const EscalaCotas escalaRefinada =
        refinar ? escalaCotas((1 - 0x1p-40) / (1 + refinado), (1 + 0x1p-40) / (1 - refinado), maximo, minimo)
                : escala;
    avisarAyudantes();
    enParaleloEnOrden(
        bl.grupos,
        [&](int g) {
            if (!escalaValida)
                return;
            for (int b = 0; b < bl.bloques; ++b)
                if (bl.de(g, b) == Bloques::Pendiente && bl.u(g, b) >= escalaBloque.blancoDesde &&
                    bl.u(g, b) <= escalaBloque.blancoHasta)
                    bl.de(g, b) = Bloques::Blanco;
            sumar(g, Bloques::Pendiente);
            const int c0 = bl.c0(g), c1 = bl.c1(g);
            bl.tramos(g, Bloques::Blanco, [&](int b0, int b1) {
                for (int c = c0; c < c1; ++c)
                    std::fill(grises + std::size_t(c) * std::size_t(filas) + std::size_t(bl.desde(b0)),
                              grises + std::size_t(c) * std::size_t(filas) + std::size_t(bl.hasta(b1, filas)),
                              std::int16_t(kNivelBlanco));
            });
            // The levels of summed blocks, from bounds as wide as the sums'.
            auto niveles = [&](int b0, int b1, const EscalaCotas &e) {
                const int r0 = bl.desde(b0), r1 = bl.hasta(b1, filas);
                for (int c = c0; c < c1; ++c)
                    nivelesDeCotas(aproximada.get() + std::size_t(c) * paso + std::size_t(r0), r1 - r0, e,
                                   grises + std::size_t(c) * std::size_t(filas) + std::size_t(r0));
            };
            bl.tramosDonde(
                g, [](Bloques::Estado x) { return x != Bloques::Blanco; },
                [&](int b0, int b1) { niveles(b0, b1, escala); });
            if (!refinar)
                return;
            // Refined where that costs less than the exact sums of its
            // points in doubt (an exact pull costs several refined ones).
            for (int b = 0; b < bl.bloques; ++b) {
                if (bl.de(g, b) == Bloques::Blanco)
                    continue;
                std::ptrdiff_t enDuda = 0;
                for (int c = c0; c < c1; ++c) {
                    const std::int16_t *columna = grises + std::size_t(c) * std::size_t(filas);
                    enDuda += std::count_if(columna + bl.desde(b), columna + bl.hasta(b + 1, filas),
                                            [](std::int16_t n) { return n < 0; });
                }
                if (enDuda >= kDudasParaRefinar)
                    bl.de(g, b) = Bloques::Refinar;
            }
            bl.tramos(g, Bloques::Refinar, [&](int b0, int b1) {
                sumasAproximadas(p, c0, c1 - c0, aproximada.get() + std::size_t(c0) * paso, 4, bl.desde(b0),
                                 bl.hasta(b1, p.filasPad), true);
                niveles(b0, b1, escalaRefinada);
            });
        },
        [&](int g) {
            if (alListo)
                alListo(bl.c0(g), bl.c1(g));
        });

    Puntos dudosos;
    std::size_t siguienteExtremo = 0; // the extremes come in storage order too
    for (int c = 0; c < columnas; ++c) {
        // Most columns have a level everywhere: one look at their smallest.
        const std::int16_t *columna = grises + std::size_t(c) * std::size_t(filas);
        std::int16_t menor = 0;
        for (int r = 0; r < filas; ++r)
            menor = std::min(menor, columna[r]);
        if (escalaValida && menor >= 0)
            continue;
        while (siguienteExtremo < extremos.size() && extremos.columnas[siguienteExtremo] < c)
            ++siguienteExtremo;
        for (int r = 0; r < filas; ++r) {
            if (siguienteExtremo < extremos.size() && extremos.columnas[siguienteExtremo] == c &&
                extremos.filas[siguienteExtremo] == r) {
                ++siguienteExtremo;
                continue;
            }
            if (!escalaValida || columna[r] < 0)
                dudosos.poner(c, r);
        }
    }
    const std::vector<float> sumasDudosos = sumasExactas(p, eleccion, rejilla, dudosos);

    // The known sums' levels, in storage order, as nivelesGris gives them
    // (and its errors, on the first point that raises one, if the scale is
    // unusable).
    auto indice = [&](const Puntos &q, std::size_t i) {
        return i < q.size() ? std::size_t(q.columnas[i]) * std::size_t(filas) + std::size_t(q.filas[i]) : puntos;
    };
    for (std::size_t e = 0, u = 0; e < extremos.size() || u < dudosos.size();) {
        const std::size_t je = indice(extremos, e), ju = indice(dudosos, u);
        if (je < ju)
            grises[je] = std::min(nivelGris(sumasExtremos[e++], maximo, minimo), std::int16_t(kNivelBlanco));
        else
            grises[ju] = std::min(nivelGris(sumasDudosos[u++], maximo, minimo), std::int16_t(kNivelBlanco));
    }
    return true;
}
