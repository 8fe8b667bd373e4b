// SPDX-License-Identifier: GPL-3.0-or-later
#include "SumasSueltas.h"

#include "Hilos.h"
#include "Lanes.h"

#include <algorithm>
#include <utility>

namespace campo {

// Points come in storage order, column by column, so each column is one run found by the loop
// below. For example, with p.filas = 300, a run of 100 points takes its column's whole sum while a
// run of 99 is gathered into sueltos. Each result is written back at the point's own index in
// puntos.
std::vector<float> sumasExactas(const Preparado &p, const Eleccion &e, const Rejilla &rejilla,
                                const Puntos &puntos)
{
    std::vector<float> exactas(puntos.size());
    std::vector<std::pair<std::size_t, std::size_t>> llenas; // [desde, hasta) of one column
    Puntos sueltos;
    std::vector<std::size_t> dondeSueltos; // where each gathered point is in puntos
    for (std::size_t i = 0, hasta; i < puntos.size(); i = hasta) {
        hasta = i;
        // A run ends at the first point of another column. A column whose points appear in two
        // separate runs is treated as two runs.
        while (hasta < puntos.size() && puntos.columnas[hasta] == puntos.columnas[i])
            ++hasta;
        // Many rows: the whole column costs less than gathering them.
        if (3 * (hasta - i) >= std::size_t(p.filas)) {
            llenas.emplace_back(i, hasta);
            continue;
        }
        for (std::size_t j = i; j < hasta; ++j) {
            sueltos.poner(puntos.columnas[j], puntos.filas[j]);
            dondeSueltos.push_back(j);
        }
    }
    // The gathered list runs to a whole number of vectors on its last
    // point, in pieces of some vectors each.
    const std::size_t cuantosSueltos = sueltos.size();
    const std::size_t lanes = std::size_t(lanesDouble()), trozo = 16 * lanes;
    if (cuantosSueltos > 0) {
        // Rounds up to whole vectors by repeating the last point. For example, 10 points with 4
        // lanes become 12.
        const std::size_t relleno = (cuantosSueltos + lanes - 1) / lanes * lanes;
        sueltos.columnas.resize(relleno, sueltos.columnas.back());
        sueltos.filas.resize(relleno, sueltos.filas.back());
    }
    std::vector<double> xs(sueltos.size()), ys(sueltos.size());
    for (std::size_t i = 0; i < sueltos.size(); ++i) {
        xs[i] = rejilla.xs[std::size_t(sueltos.columnas[i])];
        ys[i] = rejilla.ys[std::size_t(sueltos.filas[i])];
    }
    // There is one task per whole column, then one per piece of 16 vectors. For example, 12 padded
    // points with 4 lanes make trozo 64 and so one piece.
    const int trozos = int((sueltos.size() + trozo - 1) / trozo);
    enParaleloEnOrden(
        int(llenas.size()) + trozos,
        [&](int i) {
            // Each thread reuses this buffer across its tasks, and every task resizes it before
            // writing.
            thread_local std::vector<float> sumas;
            if (i < int(llenas.size())) {
                const auto [desde, hasta] = llenas[std::size_t(i)];
                const std::size_t c = std::size_t(puntos.columnas[desde]);
                // The column sums cover all filasPad rows, even though only real rows are read
                // back.
                sumas.resize(std::size_t(p.filasPad));
                sumasColumna(p, e, p.dx2.data() + c * std::size_t(p.n), sumas.data());
                for (std::size_t j = desde; j < hasta; ++j)
                    exactas[j] = sumas[std::size_t(puntos.filas[j])];
                return;
            }
            const std::size_t desde = std::size_t(i - int(llenas.size())) * trozo;
            const std::size_t cuantos = std::min(trozo, sueltos.size() - desde);
            sumas.resize(cuantos);
            sumasPuntos(p, e, xs.data() + desde, ys.data() + desde, int(cuantos), sumas.data());
            // The sums of the repeated padding points are worked out but dropped here.
            for (std::size_t t = 0; t < cuantos && desde + t < cuantosSueltos; ++t)
                exactas[dondeSueltos[desde + t]] = sumas[t];
        },
        {});
    return exactas;
}

} // namespace campo
