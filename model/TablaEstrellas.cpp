// SPDX-License-Identifier: GPL-3.0-or-later
#include "TablaEstrellas.h"

#include "ErrorEjecucion.h"

void TablaEstrellas::redimensionar(int n)
{
    if (n < 0)
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    // n + 1 empty slots, so slot n stays free; after the swap the old stars are destroyed with
    // nuevas.
    std::vector<std::unique_ptr<Estrella>> nuevas(std::size_t(n) + 1);
    m_ranuras.swap(nuevas);
}

Estrella &TablaEstrellas::operator[](int k) const
{
    // An empty slot throws just as an index out of range does, so the last slot can never be read.
    if (k < 0 || k > ultimoIndice() || !m_ranuras[std::size_t(k)])
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    return *m_ranuras[std::size_t(k)];
}

bool TablaEstrellas::ocupada(int k) const
{
    // The same bounds as operator[], but it answers false instead of throwing.
    return k >= 0 && k <= ultimoIndice() && m_ranuras[std::size_t(k)] != nullptr;
}

void TablaEstrellas::poner(int k, std::unique_ptr<Estrella> estrella)
{
    if (k < 0 || k > ultimoIndice())
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    // Passing nullptr empties the slot; any star it held is destroyed.
    m_ranuras[std::size_t(k)] = std::move(estrella);
}

Astros leerAstros(const TablaEstrellas &estrellas)
{
    Astros a;
    const int n = estrellas.ultimoIndice(); // stars are slots 0..highest-1
    for (int k = 0; k <= n - 1; ++k) {
        // operator[] throws if any star slot is still empty, so the table must be filled first.
        const Estrella &e = estrellas[k];
        // The narrowing to float here gives the analyses their single precision; velocidad is not
        // read.
        a.x.push_back(static_cast<float>(e.posicionX));
        a.y.push_back(static_cast<float>(e.posicionY));
        a.m.push_back(static_cast<float>(e.masa));
        a.color.push_back(e.color);
    }
    return a;
}
