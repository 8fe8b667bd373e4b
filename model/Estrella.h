// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatosEstrella.h"

#include <cstdint>

// The sun's mass in kilograms, as the program counts it.
inline constexpr double kMasaSolar = 1.99E+30;

class FuenteAleatoria;
class Superficie;

// One star of the field. It takes its random values and plots itself as soon
// as it is made. Its data are public fields that the rest of the program reads
// directly; positions are read as single precision.
class Estrella
{
public:
    // Constructing a star calls crear, then Mostrar: five draws and one dot.
    Estrella(Superficie &espacio, FuenteAleatoria &azar);
    // A star with given values (read from a table file), plotted at once.
    Estrella(Superficie &espacio, const DatosEstrella &datos);
    Estrella(const Estrella &) = delete;
    Estrella &operator=(const Estrella &) = delete;

    double posicionX = 0; // a whole number in single precision from crear
    double auxx = 0;      // previous x, written only by cambposicion
    double posicionY = 0;
    double auxy = 0;
    std::int16_t color = 0; // palette index 0..15
    double masa = 0;        // kilograms, a whole number in [4.975E+29, 1.99E+32)
    double velocidad = 0;   // 0..49999, only shown

    // Five draws in a fixed order: mass, colour, x, y, speed.
    void crear(FuenteAleatoria &azar);
    // Plots the star as one dot in its palette colour; erases nothing.
    void Mostrar();
    // Moves the star, remembering the old place, and plots it at the new one.
    void cambposicion(const double &posx, const double &posy);

    DatosEstrella datos() const { return {posicionX, posicionY, masa, color, velocidad}; }

private:
    Superficie *m_espacio;
};
