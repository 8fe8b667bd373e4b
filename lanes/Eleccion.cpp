// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eleccion.h"

#include "Lanes.h"
#include "Preparado.h"

#include <algorithm>

namespace campo {

Eleccion elegir(const Preparado &p, const Capacidades &c)
{
    Eleccion e;
    // The exact pull's modes, as far as the table's r^2 and pulls allow.
    if (p.sinDivisor) {
        e.modoA = p.sinDivision ? c.modoA : std::min(c.modoA, RaizAparte);
        e.modoB = p.sinDivision ? c.modoB : std::min(c.modoB, RaizAparte);
    }
    e.ganadoresAproximados = c.ganadoresAproximados && p.aproximable;
    // The map's bounds: the approximate sum lies within E of the exact one
    // (d for each pull, and n - 1 roundings in singles for each of the two
    // sums); the levels need E small, and every sum times 1500 finite.
    const double E = c.errorSumasAproximadas + 2.2 * double(p.n) * 0x1p-24;
    e.grisesPorCotas = c.errorSumasAproximadas > 0 && p.aproximable && p.n > 0 && p.filas > 0 && E <= 0x1p-8 &&
                       double(p.n) * p.pullMax * 1500 <= 0x1p120;
    e.errorSumas = e.grisesPorCotas ? E : 0;
    e.errorSumasRefinadas =
        e.grisesPorCotas ? std::min(E, c.errorSumasRefinadas + 2.2 * double(p.n) * 0x1p-24) : 0;
    return e;
}

Eleccion elegir(const Preparado &p)
{
    return elegir(p, capacidades());
}

} // namespace campo
