// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "DatosEstrella.h"
#include "Estrella.h"
#include "FijosSuperficie.h"
#include "Herramienta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <deque>
#include <memory>
#include <vector>

// Draws handed out in order, for stars with known values.
class DrawsFijos : public FuenteAleatoria
{
public:
    explicit DrawsFijos(std::vector<float> v) : m_v(v.begin(), v.end()) {}
    float sacar() override
    {
        const float v = m_v.empty() ? 0.5f : m_v.front();
        if (!m_v.empty())
            m_v.pop_front();
        return v;
    }

private:
    std::deque<float> m_v;
};

// A table of stars with exactly these fields, plotted on `espacio`.
inline void llenarTabla(TablaEstrellas &tabla, Superficie &espacio, const std::vector<DatosEstrella> &datos)
{
    tabla.redimensionar(int(datos.size()));
    for (std::size_t k = 0; k < datos.size(); ++k) {
        DrawsFijos azar({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        auto e = std::make_unique<Estrella>(espacio, azar);
        e->posicionX = datos[k].posicionX;
        e->posicionY = datos[k].posicionY;
        e->masa = datos[k].masa;
        e->color = datos[k].color;
        tabla.poner(int(k), std::move(e));
    }
}

// A field made by the scene reset from a fixed seed, on a surface of its own.
struct Escena
{
    Superficie espacio;
    TablaEstrellas estrellas;
    Escena(int n, std::uint64_t semilla)
    {
        Aleatorio azar;
        azar.sembrar(semilla);
        std::vector<std::string> lista;
        estrellas.redimensionar(n);
        Herramienta::Reiniciar(espacio, estrellas, azar, lista);
    }
};

// The zoom as the description walks it: every star inside, then the axes.
inline void ampliarLiteral(Superficie &s, const TablaEstrellas &t, float x1, float y1, float x2, float y2)
{
    s.Scale(x1, y1, x2, y2);
    s.Cls();
    for (int k = 0; k <= t.ultimoIndice() - 1; ++k) {
        const float x = float(t[k].posicionX), y = float(t[k].posicionY);
        if (x1 < x && x < x2 && y2 < y && y < y1) {
            t[k].Mostrar();
            Herramienta::DibujarEjes(s);
        }
    }
}
