// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Estrella.h"
#include "Rejilla.h"

#include <memory>
#include <vector>

// The table of stars, indexed from 0. For n stars it has n + 1 slots: stars in
// slots 0..n-1 and slot n always empty, so every loop over the stars runs to
// the highest index - 1. Before the first load it has no slots at all.
class TablaEstrellas
{
public:
    // Re-creates the table with slots 0..n, all empty; the old stars go.
    void redimensionar(int n);
    // The highest index (-1 while the table has no slots).
    int ultimoIndice() const { return int(m_ranuras.size()) - 1; }
    // Number of stars: highest index, or 0 without slots.
    int cuenta() const { return m_ranuras.empty() ? 0 : int(m_ranuras.size()) - 1; }

    // A star slot; an index outside 0..highest index is a run-time error.
    Estrella &operator[](int k) const;
    bool ocupada(int k) const;
    void poner(int k, std::unique_ptr<Estrella> estrella);

private:
    std::vector<std::unique_ptr<Estrella>> m_ranuras;
};

// Star data as both analyses read them: positions and mass rounded to single
// precision, the palette colour, stars 0..n-1 in table order.
Astros leerAstros(const TablaEstrellas &estrellas);
