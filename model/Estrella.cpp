// SPDX-License-Identifier: GPL-3.0-or-later
#include "Estrella.h"

#include "Aleatorio.h"
#include "Paleta.h"
#include "Superficie.h"

#include <cmath>

namespace {
constexpr double kMasaMaxima = 1.99E+32; // one hundred solar masses, excluded
constexpr double kVelocidadTope = 50000;
}

// m_espacio is set in the initializer before the body runs, which crear needs for the surface's
// size.
Estrella::Estrella(Superficie &espacio, FuenteAleatoria &azar) : m_espacio(&espacio)
{
    crear(azar);
    Mostrar();
}

// The values are taken as given, without crear's rounding or any range check.
Estrella::Estrella(Superficie &espacio, const DatosEstrella &datos)
    : posicionX(datos.posicionX), posicionY(datos.posicionY), color(datos.color), masa(datos.masa),
      velocidad(datos.velocidad), m_espacio(&espacio)
{
    Mostrar();
}

void Estrella::crear(FuenteAleatoria &azar)
{
    // Every step in double precision; Int rounds down, not towards zero.
    const double W = m_espacio->Width();
    const double H = m_espacio->Height();
    const double r1 = azar.sacar();
    // kMasaSolar / 4 = 4.975E+29 is the lowest mass; the factor adds one to the span, as a
    // whole-number draw between two bounds does.
    masa = std::floor((kMasaMaxima - kMasaSolar / 4 + 1) * r1 + kMasaSolar / 4);
    const double r2 = azar.sacar();
    color = static_cast<std::int16_t>(std::floor(r2 * 16));
    const double r3 = azar.sacar();
    // Rounding through float gives the single-precision value; e.g. for W = 6256 and a draw in
    // [0,1), floor(6257 * r3 - 3128) runs from -3128 to 3128.
    posicionX = static_cast<float>(std::floor((W / 2 + W / 2 + 1) * r3 - W / 2));
    const double r4 = azar.sacar();
    posicionY = static_cast<float>(std::floor((H / 2 + H / 2 + 1) * r4 - H / 2));
    const double r5 = azar.sacar();
    velocidad = std::floor(r5 * kVelocidadTope);
}

void Estrella::Mostrar()
{
    m_espacio->PSet(static_cast<float>(posicionX), static_cast<float>(posicionY), ColorPaleta(color));
}

void Estrella::cambposicion(const double &posx, const double &posy)
{
    // The old place is kept before the move; the old dot is not erased here.
    auxx = posicionX;
    auxy = posicionY;
    posicionX = posx;
    posicionY = posy;
    Mostrar();
}
