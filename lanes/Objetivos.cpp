// SPDX-License-Identifier: GPL-3.0-or-later
// The instruction sets the fast path was built for, and which one it uses.
#include "Campo.h"

#include <hwy/highway.h>
#include <hwy/targets.h>

#include <algorithm>

#ifdef VELMORA_DESPACHO_ESTATICO

// One instruction set, the one built for: nothing to choose or force.
std::vector<ObjetivoVector> objetivosVector()
{
    return {{HWY_STATIC_TARGET, hwy::TargetName(HWY_STATIC_TARGET), true}};
}

bool usarObjetivoVector(std::int64_t id)
{
    return id == 0 || id == HWY_STATIC_TARGET;
}

std::string objetivoVectorActual()
{
    return hwy::TargetName(HWY_STATIC_TARGET);
}

#else

namespace {
// What the processor itself supports, read before any test forces a set.
std::int64_t soportadosReales()
{
    static const std::int64_t reales = hwy::SupportedTargets();
    return reales;
}
} // namespace

std::vector<ObjetivoVector> objetivosVector()
{
    const std::int64_t reales = soportadosReales();
    std::vector<ObjetivoVector> lista;
    for (std::int64_t resto = HWY_TARGETS; resto != 0; resto &= resto - 1) {
        const std::int64_t id = resto & -resto; // lower bits are the better sets
        lista.push_back({id, hwy::TargetName(id), (reales & id) != 0});
    }
    return lista;
}

bool usarObjetivoVector(std::int64_t id)
{
    const std::int64_t reales = soportadosReales();
    if (id == 0) {
        hwy::SetSupportedTargetsForTest(0);
        return true;
    }
    if ((id & (id - 1)) != 0 || !(reales & HWY_TARGETS & id))
        return false;
    hwy::SetSupportedTargetsForTest(id);
    return true;
}

std::string objetivoVectorActual()
{
    soportadosReales();
    const std::int64_t activos = hwy::SupportedTargets() & HWY_TARGETS;
    return activos ? hwy::TargetName(activos & -activos) : "SCALAR";
}

#endif // VELMORA_DESPACHO_ESTATICO

bool usarObjetivoVector(const std::string &nombre)
{
    for (const ObjetivoVector &o : objetivosVector()) {
        std::string a = o.nombre, b = nombre;
        std::transform(a.begin(), a.end(), a.begin(), ::tolower);
        std::transform(b.begin(), b.end(), b.begin(), ::tolower);
        if (a == b)
            return usarObjetivoVector(o.id);
    }
    return false;
}
