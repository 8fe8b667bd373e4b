// SPDX-License-Identifier: GPL-3.0-or-later
#include "Herramienta.h"

#include "Aleatorio.h"
#include "CampoInicial.h"
#include "Cuentas.h"
#include "DatosEstrella.h"
#include "ErrorEjecucion.h"
#include "Paleta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "TextoNumero.h"
#include "Traduccion.h"

#include <cmath>

namespace Herramienta {

namespace {
// Distance between axis marks in world units, the step marcasEjes takes.
constexpr int kPasoMarcas = 1000;
constexpr double kTamanoFuenteEjes = 6;
}

// The first exact text match in kCuentas gives the count, so " 10" or "10.0" give 0.
std::int16_t NumEstrellas(const std::string &texto)
{
    for (const Cuenta &c : kCuentas) {
        if (texto == c.texto)
            return c.estrellas;
    }
    return 0;
}

// Entries follow the slot index, so the first star is numbered 0.
std::string entradaLista(int k)
{
    return formato(traducir("Campo", "Estrella %1:"), {textoEntero(k)});
}

namespace {
// The reset's steps, with each star made by `crearEstrella(k)`.
template <typename Crear>
void reiniciarCon(Superficie &espacio, TablaEstrellas &estrellas, std::vector<std::string> &lista, Crear crearEstrella)
{
    // The view is set from the surface's size as read before Scale: x runs from -W/2 to W/2 and y
    // from H/2 at the top down to -H/2.
    const float W = espacio.Width();
    const float H = espacio.Height();
    espacio.fijarBackColor(ColorPaleta(0));
    espacio.Scale(-W / 2, H / 2, W / 2, -H / 2);
    // Cls comes after the background is set to palette colour 0.
    espacio.Cls();
    lista.clear();
    // Runs to ultimoIndice() - 1, leaving the last slot empty; on a table with no slots
    // ultimoIndice() is -1 and nothing is made.
    for (int k = 0; k <= estrellas.ultimoIndice() - 1; ++k) {
        estrellas.poner(k, crearEstrella(k));
        lista.push_back(entradaLista(k));
    }
    // The axes come last, so they are drawn over any star that sits on them.
    DibujarEjes(espacio);
}
} // namespace

void Reiniciar(Superficie &espacio, TablaEstrellas &estrellas, FuenteAleatoria &azar,
               std::vector<std::string> &lista)
{
    reiniciarCon(espacio, estrellas, lista, [&](int) { return std::make_unique<Estrella>(espacio, azar); });
}

void Reiniciar(Superficie &espacio, TablaEstrellas &estrellas, const std::vector<DatosEstrella> &datos,
               std::vector<std::string> &lista)
{
    // The values must fill every star slot exactly: 7 values for a table sized for 7 stars pass, 6
    // throw before anything is drawn.
    if (int(datos.size()) != estrellas.cuenta())
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    reiniciarCon(espacio, estrellas, lista,
                 [&](int k) { return std::make_unique<Estrella>(espacio, datos[std::size_t(k)]); });
}

std::optional<std::uint64_t> CargarCampo(Superficie &espacio, TablaEstrellas &estrellas, Aleatorio &azar,
                                         const CampoInicial &inicial, std::vector<std::string> &lista)
{
    if (inicial.tabla) {
        // Sizing the table from the data makes the count check in Reiniciar hold; the random
        // source is not touched.
        estrellas.redimensionar(int(inicial.tabla->size()));
        Reiniciar(espacio, estrellas, *inicial.tabla, lista);
        return std::nullopt;
    }
    if (inicial.semilla)
        azar.sembrar(*inicial.semilla);
    else
        azar.sembrarDelReloj();
    // Without a count, kCuentas[kCuentaInicial] gives 10 stars.
    estrellas.redimensionar(inicial.estrellas.value_or(kCuentas[kCuentaInicial].estrellas));
    Reiniciar(espacio, estrellas, azar, lista);
    // The seed is read back from azar, whether it was given or taken from the clock.
    return azar.semilla();
}

void DibujarEjes(Superficie &espacio)
{
    espacio.fijarFontName(std::string());
    espacio.fijarFontSize(kTamanoFuenteEjes);

    // Both axes span the width's range, in single-precision steps of 1.
    const float W = espacio.Width();
    const Color rojo = ColorPaleta(4);
    for (float v = -W / 2; v <= W / 2; v += 1) {
        espacio.PSet(0, v, rojo);
        espacio.PSet(v, 0, rojo);
    }

    // Each mark: x, y, -x, -y, a point and its number.
    const Color blanco = ColorPaleta(15);
    const std::vector<float> marcas = marcasEjes(W);
    for (std::size_t j = 0; j < marcas.size(); ++j) {
        const float v = marcas[j];
        // marcasEjes gives each value as x, y, -x, -y, so even positions go on the x axis and odd
        // ones on the y axis.
        if (j % 2 == 0)
            espacio.PSet(v, 0, blanco);
        else
            espacio.PSet(0, v, blanco);
        // Each number is printed right after its point is set.
        espacio.Print(v);
    }
}

std::vector<float> marcasEjes(float W)
{
    std::vector<float> marcas;
    // floor keeps the last mark within the half-width; e.g. W = 6256 gives tope 3128 and marks at
    // 0, 1000, 2000, 3000, 16 values in all.
    const float tope = std::floor(W / 2);
    for (float i = 0; i <= tope; i += kPasoMarcas)
        marcas.insert(marcas.end(), {i, i, -i, -i});
    return marcas;
}

} // namespace Herramienta
