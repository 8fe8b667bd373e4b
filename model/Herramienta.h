// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DatosEstrella;
class Aleatorio;
struct CampoInicial;
class FuenteAleatoria;
class Superficie;
class TablaEstrellas;

namespace Herramienta {

// Number of stars for a text of the count selector: an exact, whole-text
// match against "2", "3", "5", "7", "10", "25", "50", "100", "250", "500";
// any other text gives 0.
std::int16_t NumEstrellas(const std::string &texto);

// The scene reset: a black surface in the reset view (origin in the middle,
// y up), one new star in every slot but the last, in table order, each
// plotted as it is made, the list entries "Estrella k:", then the axes.
void Reiniciar(Superficie &espacio, TablaEstrellas &estrellas, FuenteAleatoria &azar,
               std::vector<std::string> &lista);

// The same with the stars' values given, one for every slot but the last
// (a table read from a file), instead of random ones.
void Reiniciar(Superficie &espacio, TablaEstrellas &estrellas, const std::vector<DatosEstrella> &datos,
               std::vector<std::string> &lista);

// A new field: from the stars of a table if the description has one,
// otherwise its count of random stars (the selector's first choice, 10,
// without one) from its seed or, without one, from the clock. Returns the
// seed of a random field (none for a table), with which it can be made again.
std::optional<std::uint64_t> CargarCampo(Superficie &espacio, TablaEstrellas &estrellas, Aleatorio &azar, const CampoInicial &inicial,
                 std::vector<std::string> &lista);

// The list entry that names star k.
std::string entradaLista(int k);

// Red axes through the origin and white numbered marks every 1000 units.
void DibujarEjes(Superficie &espacio);

// The values the marks print, in the order DibujarEjes prints them, for a
// surface of outer width W: i, i, -i, -i for i = 0, 1000, ... Int(W / 2).
std::vector<float> marcasEjes(float W);

} // namespace Herramienta
