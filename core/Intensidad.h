// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The physics of both analyses: single precision at the edges, each step in
// double precision, rounded back to single where noted.

// The gravitational constant, the double nearest to 6.67E-11.
inline constexpr double kConstanteGravitatoria = 6.67E-11;

// Straight-line distance from point (px, py) to star (sx, sy): the two
// differences rounded to single, squared and added in double, the root
// rounded to single. A difference that overflows single is a run-time error.
float Distancia(const float &px, const float &py, const float &sx, const float &sy);

// Pull G*m/r^2 of mass m at distance r: m / r^2 first, then times G, in
// double, rounded to single. r = 0 is a division by zero; a result beyond
// single precision an overflow.
float Intensidad(const float &m, const float &r);
