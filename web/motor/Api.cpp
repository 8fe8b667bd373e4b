// SPDX-License-Identifier: GPL-3.0-or-later
// What the page calls: plain C functions over one Sesion, for JavaScript.
// Texts are UTF-8, valid until the next call that returns one; pixels are
// counted from the drawing's top-left corner.
#include "Palabras.h"
#include "Sesion.h"
#include "Traduccion.h"

#include "Bmp.h"
#include "Cuentas.h"
#include "DibujoCamara.h"
#include "Herramienta.h"
#include "Paleta.h"

#include <emscripten.h>

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

std::unique_ptr<Sesion> g_sesion;
std::string g_texto;
std::vector<std::uint8_t> g_rgba;
std::string g_bytes;

const char *texto(std::string s)
{
    g_texto = std::move(s);
    return g_texto.c_str();
}

// An image as the canvas takes it: red, green, blue, alpha bytes.
const std::uint8_t *rgba(const Imagen &img)
{
    g_rgba.resize(img.pixeles.size() * 4);
    for (std::size_t i = 0; i < img.pixeles.size(); ++i) {
        const Color c = img.pixeles[i];
        g_rgba[4 * i] = std::uint8_t(rojoDe(c));
        g_rgba[4 * i + 1] = std::uint8_t(verdeDe(c));
        g_rgba[4 * i + 2] = std::uint8_t(azulDe(c));
        g_rgba[4 * i + 3] = 255;
    }
    return g_rgba.data();
}

// Lets the page show the progress and paint, then goes on (the run is
// suspended meanwhile, its stack kept).
void pintar()
{
    EM_ASM({
        if (Module.alProgreso)
            Module.alProgreso();
    });
    emscripten_sleep(0);
}

} // namespace

extern "C" {

// The engine's words in the page's language: one entry of the program's
// catalogue (context, Spanish text, translation), before velmora_iniciar.
EMSCRIPTEN_KEEPALIVE void velmora_traduccion(const char *contexto, const char *texto, const char *traduccion)
{
    static std::unordered_map<std::string, std::string> tabla;
    if (tabla.empty())
        fijarTraductor([](const char *c, const char *t) {
            const auto i = tabla.find(std::string(c) + '\x04' + t);
            return i == tabla.end() ? std::string() : i->second;
        });
    tabla[std::string(contexto) + '\x04' + texto] = traduccion;
}

EMSCRIPTEN_KEEPALIVE void velmora_iniciar()
{
    g_sesion = std::make_unique<Sesion>();
    g_sesion->progreso().alPintar = pintar;
}

EMSCRIPTEN_KEEPALIVE void velmora_campo_al_azar(std::uint32_t semilla, int estrellas)
{
    g_sesion->campoAlAzar(semilla, estrellas);
}

EMSCRIPTEN_KEEPALIVE int velmora_campo_de_tabla(const char *datos, int largo, const char *nombre)
{
    std::string error;
    const bool ok = g_sesion->campoDeTabla(std::string_view(datos, std::size_t(largo)), nombre, error);
    texto(error);
    return ok;
}

EMSCRIPTEN_KEEPALIVE const char *velmora_error()
{
    return g_texto.c_str();
}

EMSCRIPTEN_KEEPALIVE int velmora_cuenta()
{
    return g_sesion->cuenta();
}

EMSCRIPTEN_KEEPALIVE const char *velmora_entrada(int k)
{
    return texto(g_sesion->lista().at(std::size_t(k)));
}

// The seed of a random field, -1 for a table.
EMSCRIPTEN_KEEPALIVE double velmora_semilla()
{
    return g_sesion->semilla() ? double(*g_sesion->semilla()) : -1.0;
}

EMSCRIPTEN_KEEPALIVE void velmora_camino_plano(int plano)
{
    g_sesion->fijarCamino(plano ? Camino::Plano : Camino::Rapido);
}

EMSCRIPTEN_KEEPALIVE int velmora_mapa()
{
    return g_sesion->mapa();
}

EMSCRIPTEN_KEEPALIVE int velmora_campos()
{
    return g_sesion->campos();
}

EMSCRIPTEN_KEEPALIVE int velmora_masiva()
{
    return g_sesion->masiva();
}

EMSCRIPTEN_KEEPALIVE int velmora_mostrar(int k)
{
    return g_sesion->mostrarEstrella(k);
}

EMSCRIPTEN_KEEPALIVE int velmora_raton_abajo(int px, int py)
{
    return g_sesion->ratonAbajo(px, py);
}

EMSCRIPTEN_KEEPALIVE int velmora_raton_arriba(int px, int py)
{
    return g_sesion->ratonArriba(px, py);
}

EMSCRIPTEN_KEEPALIVE int velmora_zoom_atras()
{
    return g_sesion->zoomAtras();
}

EMSCRIPTEN_KEEPALIVE int velmora_zoom_centro()
{
    return g_sesion->zoomAlCentro();
}

EMSCRIPTEN_KEEPALIVE int velmora_desplazar(int dx, int dy)
{
    return g_sesion->desplazar(dx, dy);
}

EMSCRIPTEN_KEEPALIVE const char *velmora_mensaje()
{
    return texto(g_sesion->mensaje());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t *velmora_rgba()
{
    return rgba(g_sesion->superficie().Image());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t *velmora_camara_rgba(int r, int g, int b)
{
    return rgba(dibujoCamara(colorDe(r, g, b)));
}

// Line i of the cross-hair: visible, then its ends in pixels (the centre of
// the pixel each end falls in), into out[0..4].
EMSCRIPTEN_KEEPALIVE void velmora_linea(int i, double *out)
{
    const LineaMarcador &l = g_sesion->superficie().lineas().at(std::size_t(i));
    const Escala &e = g_sesion->superficie().escala();
    auto pixel = [](double p) { return std::floor(std::fmax(-1e6, std::fmin(1e6, p))) + 0.5; };
    out[0] = l.visible;
    out[1] = pixel(e.pixelXf(l.X1));
    out[2] = pixel(e.pixelYf(l.Y1));
    out[3] = pixel(e.pixelXf(l.X2));
    out[4] = pixel(e.pixelYf(l.Y2));
}

EMSCRIPTEN_KEEPALIVE const char *velmora_caption(int i)
{
    return texto(g_sesion->captions().at(std::size_t(i)));
}

// The colour label's back colour as 0xRRGGBB, -1 before a star was shown.
EMSCRIPTEN_KEEPALIVE int velmora_color_fondo3()
{
    return g_sesion->hayFondo3() ? int(g_sesion->colorFondo3() & 0xFFFFFF) : -1;
}

EMSCRIPTEN_KEEPALIVE const char *velmora_nombre_color3()
{
    return texto(g_sesion->hayFondo3() ? nombreColor(g_sesion->colorFondo3()) : std::string());
}

EMSCRIPTEN_KEEPALIVE double velmora_progreso(int que)
{
    ProgresoPagina &p = g_sesion->progreso();
    return que == 0 ? p.Min() : que == 1 ? p.Max() : p.Value();
}

EMSCRIPTEN_KEEPALIVE const char *velmora_progreso_texto()
{
    return texto(g_sesion->progreso().Text());
}

EMSCRIPTEN_KEEPALIVE const char *velmora_lectura(int px, int py)
{
    return texto(g_sesion->lectura(px, py));
}

EMSCRIPTEN_KEEPALIVE const char *velmora_descripcion()
{
    return texto(g_sesion->descripcion());
}

// For a screen reader: the last action's sentence, a row's and the panel's
// words, a download's sentence.
EMSCRIPTEN_KEEPALIVE const char *velmora_anuncio()
{
    return texto(g_sesion->anuncio());
}

EMSCRIPTEN_KEEPALIVE const char *velmora_descripcion_fila(int k)
{
    return texto(g_sesion->descripcionFila(k));
}

EMSCRIPTEN_KEEPALIVE const char *velmora_panel()
{
    return texto(g_sesion->panel());
}

EMSCRIPTEN_KEEPALIVE const char *velmora_descargada(int tabla, const char *nombre)
{
    return texto(Palabras::descargada(tabla != 0, nombre));
}

// The keyboard's cursor: on or off, a move, and where it is (0: on,
// 1: column, 2: row); each action's sentence is velmora_anuncio's.
EMSCRIPTEN_KEEPALIVE void velmora_cursor_activo(int activo)
{
    g_sesion->cursorActivo(activo != 0);
}

EMSCRIPTEN_KEEPALIVE void velmora_cursor_mover(int dx, int dy, int largo)
{
    g_sesion->moverCursor(dx, dy, largo != 0);
}

EMSCRIPTEN_KEEPALIVE int velmora_cursor(int que)
{
    const CursorTeclado &c = g_sesion->cursor();
    return que == 0 ? c.activo() : que == 1 ? c.columna() : c.fila();
}

EMSCRIPTEN_KEEPALIVE const char *velmora_tabla()
{
    return texto(g_sesion->tabla());
}

// "Img.bmp" as the desktop writes it; *largo gets its size.
EMSCRIPTEN_KEEPALIVE const char *velmora_bmp(int *largo)
{
    g_bytes = g_sesion->superficie().bmp();
    *largo = int(g_bytes.size());
    return g_bytes.data();
}

EMSCRIPTEN_KEEPALIVE int velmora_num_estrellas(const char *textoCuenta)
{
    return Herramienta::NumEstrellas(textoCuenta);
}

EMSCRIPTEN_KEEPALIVE int velmora_con_aviso(int estrellas)
{
    return conAvisoDeTardanza(std::int16_t(estrellas));
}

// The selector's entries, "2 3 5 ...", and the one chosen at start.
EMSCRIPTEN_KEEPALIVE const char *velmora_cuentas()
{
    std::string s;
    for (const Cuenta &c : kCuentas)
        s += std::string(s.empty() ? "" : " ") + c.texto;
    return texto(s);
}

EMSCRIPTEN_KEEPALIVE int velmora_cuenta_inicial()
{
    return kCuentaInicial;
}

} // extern "C"
