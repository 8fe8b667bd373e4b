// SPDX-License-Identifier: GPL-3.0-or-later
// The whole engine without any toolkit, as it runs on every processor and in
// the browser: for fixed seeds, the bytes of "Img.bmp" of the field, of the
// map, of the regions and of a zoom, by the fast path, against the bytes the
// plain path gives and against the fingerprints recorded here (the same on
// every machine). Prints one line per check and "N passed, M failed";
// "motor_bits --huellas" prints the fingerprints of this build instead.
#include "Aleatorio.h"
#include "CampoInicial.h"
#include "DibujarCampos.h"
#include "Herramienta.h"
#include "MapaGravitatorio.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "Zoom.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::uint64_t fnv1a(const std::string &datos)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : datos)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Huellas
{
    std::uint64_t campo, mapa, campos, zoom;
    bool operator==(const Huellas &) const = default;
};

Huellas dibujar(std::uint64_t semilla, int n, Camino camino)
{
    Superficie espacio;
    TablaEstrellas estrellas;
    Aleatorio azar;
    CampoInicial inicial;
    inicial.semilla = semilla;
    inicial.estrellas = n;
    std::vector<std::string> lista;
    Herramienta::CargarCampo(espacio, estrellas, azar, inicial, lista);
    Huellas h{};
    h.campo = fnv1a(espacio.bmp());
    IndicadorMudo progreso;
    std::int32_t contador = 0;
    Superficie mapa = espacio;
    Herramienta::MapaGravitatorio(mapa, estrellas, contador, progreso, camino);
    h.mapa = fnv1a(mapa.bmp());
    Superficie campos = espacio;
    Herramienta::DibujarCampos(campos, estrellas, contador, progreso, camino);
    h.campos = fnv1a(campos.bmp());
    Herramienta::Ampliar(espacio, estrellas, -1500, 1200, 1500, -1200);
    h.zoom = fnv1a(espacio.bmp());
    return h;
}

struct Caso
{
    std::uint64_t semilla;
    int estrellas;
    Huellas huellas;
};

// Recorded with "motor_bits --huellas" on x86-64; every processor must
// give these bytes.
const Caso kCasos[] = {
    {1, 10, {0x0a2c28c62d2175abull, 0xd0a36933bfa4dc52ull, 0x799ce1411fe39805ull, 0xee75bc46913d88b2ull}},
    {42, 100, {0xc2e323c22cb197c7ull, 0x6a8224ec998cfbeeull, 0x2689e8997b41ba97ull, 0xf15fc55743bdb023ull}},
    {20261213, 500, {0x2eb750304bd4c284ull, 0x590ec911916b37d7ull, 0x779ebea3743c7446ull, 0xd16919f5823c86b0ull}},
};

} // namespace

int main(int argc, char **argv)
{
    const bool imprimir = argc > 1 && std::strcmp(argv[1], "--huellas") == 0;
    int aprobadas = 0, fallidas = 0;
    for (const Caso &c : kCasos) {
        const Huellas rapido = dibujar(c.semilla, c.estrellas, Camino::Rapido);
        if (imprimir) {
            std::printf("    {%" PRIu64 ", %d, {0x%016" PRIx64 "ull, 0x%016" PRIx64 "ull, 0x%016" PRIx64
                        "ull, 0x%016" PRIx64 "ull}},\n",
                        c.semilla, c.estrellas, rapido.campo, rapido.mapa, rapido.campos, rapido.zoom);
            continue;
        }
        const std::string que = "seed " + std::to_string(c.semilla) + ", " + std::to_string(c.estrellas) + " stars";
        const bool registradas = rapido == c.huellas;
        (registradas ? aprobadas : fallidas)++;
        std::printf("%s: %s, the recorded bytes\n", registradas ? "PASS" : "FAIL", que.c_str());
        if (c.estrellas <= 100) { // the plain path is slow under emulation
            const bool plano = dibujar(c.semilla, c.estrellas, Camino::Plano) == rapido;
            (plano ? aprobadas : fallidas)++;
            std::printf("%s: %s, the plain path's bytes\n", plano ? "PASS" : "FAIL", que.c_str());
        }
    }
    if (!imprimir)
        std::printf("%d passed, %d failed\n", aprobadas, fallidas);
    return fallidas == 0 ? 0 : 1;
}
