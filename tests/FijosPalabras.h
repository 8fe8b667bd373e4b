// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Campo.h"
#include "DibujarCampos.h"
#include "MapaGravitatorio.h"
#include "TablaEstrellas.h"

#include <algorithm>
#include <vector>

// What the analyses find, worked out by brute force from every plain sum
// and winner of their grids, for checking the words told about them.
inline Herramienta::ExtremosMapa extremosPlanos(const TablaEstrellas &estrellas)
{
    // Each point of the map's grid gets its sum along the plain path.
    const Rejilla r = Rejilla::delCampo(Herramienta::kPasoMapa);
    std::vector<float> s(std::size_t(r.puntos()));
    sumas(Camino::Plano, r, leerAstros(estrellas), s.data());
    std::size_t mayor = 0, menor = 0;
    // Strict comparisons from index 1 keep the first point on a tie, for both the largest and the
    // smallest sum.
    for (std::size_t j = 1; j < s.size(); ++j) {
        if (s[j] > s[mayor])
            mayor = j;
        if (s[j] < s[menor])
            menor = j;
    }
    // Points lie column by column: with 10 rows, index 23 is column 2, row 3.
    const std::size_t filas = std::size_t(r.filas());
    return {true, r.xs[mayor / filas], r.ys[mayor % filas], s[mayor], r.xs[menor / filas], r.ys[menor % filas], s[menor]};
}

inline Herramienta::ResumenCampos resumenPlano(const TablaEstrellas &estrellas)
{
    // The fields' grid gets each point's winning star; a negative winner counts for no star.
    const Rejilla r = Rejilla::delCampo(Herramienta::kPasoCampos);
    std::vector<std::int32_t> g(std::size_t(r.puntos()));
    ganadores(Camino::Plano, r, leerAstros(estrellas), g.data());
    std::vector<int> cuenta(std::size_t(estrellas.cuenta()), 0);
    for (std::int32_t k : g)
        if (k >= 0)
            ++cuenta[std::size_t(k)];
    Herramienta::ResumenCampos resumen{r.puntos(), 0, -1, 0};
    // An empty table returns the starting summary, holding only the point count.
    if (cuenta.empty())
        return resumen;
    // max_element gives the first largest count, so a tie goes to the lower index; if no star wins
    // anywhere, star 0 leads with zero points.
    resumen.mayor = int(std::max_element(cuenta.begin(), cuenta.end()) - cuenta.begin());
    resumen.puntosMayor = cuenta[std::size_t(resumen.mayor)];
    // Only stars that win at least one point are counted.
    resumen.estrellas = int(std::count_if(cuenta.begin(), cuenta.end(), [](int c) { return c > 0; }));
    return resumen;
}
