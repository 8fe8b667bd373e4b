// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "Campo.h"
#include "CampoInicial.h"
#include "CursorTeclado.h"
#include "Descripcion.h"
#include "Inspeccion.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "Zoom.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The progress display of the page: every value and text kept, handed to
// the page about once a screen frame while a run goes on (alPintar lets the
// browser paint), and once at the end.
class ProgresoPagina : public IndicadorProgreso
{
public:
    void fijarMin(float v) override { m_min = v; }
    void fijarMax(float v) override { m_max = v; }
    void fijarValor(float v) override;
    void refrescarTexto() override { quizaPintar(); }
    void fijarTexto(const std::string &texto) override;
    void informarSeguidos(float minimo, float maximo, std::int32_t desde, std::int32_t hasta,
                          const std::function<const std::string &(std::int32_t)> &texto) override;

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    float Value() const { return m_valor; }
    const std::string &Text() const { return m_texto; }
    // A new run: its first frame is a frame away.
    void empezar() { m_ultimo = std::chrono::steady_clock::now(); }
    std::function<void()> alPintar;

private:
    void quizaPintar();

    float m_min = 0, m_max = 100, m_valor = 0;
    std::string m_texto;
    std::chrono::steady_clock::time_point m_ultimo;
};

// The window's state and handlers for the page: what fmrInicial holds and
// does on the desktop, through the very same engine; the page only shows
// what this holds and passes on what the user does. Pixels are counted from
// the drawing's top-left corner.
class Sesion : public PanelDatos
{
public:
    Sesion();

    // A field of random stars from a seed (the page's "clock" draws one), or
    // the stars of a table (false, with the reason, if it cannot be read).
    void campoAlAzar(std::uint32_t semilla, int estrellas);
    bool campoDeTabla(std::string_view texto, const std::string &nombre, std::string &error);

    // The plain reference path instead of the fast one (for measurements;
    // the same pictures).
    void fijarCamino(Camino camino) { m_camino = camino; }

    // The handlers; false when a run-time error stopped one (mensaje() says it).
    bool mapa();
    bool campos();
    bool masiva();
    bool mostrarEstrella(int k);
    bool ratonAbajo(int px, int py);
    bool ratonArriba(int px, int py);
    bool zoomAtras();
    bool zoomAlCentro();
    bool desplazar(int dx, int dy);

    int cuenta() const { return m_estrellas.cuenta(); }
    const std::vector<std::string> &lista() const { return m_lista; }
    std::optional<std::uint64_t> semilla() const { return m_semilla; }
    const std::string &nombreTabla() const { return m_nombreTabla; }
    const Superficie &superficie() const { return m_superficie; }
    Superficie &superficie() { return m_superficie; }
    ProgresoPagina &progreso() { return m_progreso; }
    const std::array<std::string, 6> &captions() const { return m_captions; }
    Color colorFondo3() const { return m_fondo3; }
    bool hayFondo3() const { return m_hayFondo3; }
    const std::string &mensaje() const { return m_mensaje; }

    std::string lectura(int px, int py) const;
    std::string descripcion() const;
    // For a screen reader: the last action's sentence (empty after a
    // failure, which mensaje() tells), a row's and the panel's words.
    const std::string &anuncio() const { return m_anuncio; }
    std::string descripcionFila(int k) const;
    std::string panel() const;
    // The keyboard's cursor: switched on or off, or moved; each says its
    // sentence as anuncio() (its readout as lectura() gives it).
    void cursorActivo(bool activo);
    void moverCursor(int dx, int dy, bool largo);
    const CursorTeclado &cursor() const { return m_cursor; }
    std::string tabla() const;

    // The data panel (PanelDatos).
    void fijarCaption(int indice, const std::string &texto) override;
    void fijarColorFondo(int indice, Color color) override;

private:
    template <typename F>
    bool ejecutar(F &&trabajo);
    void cargar(const CampoInicial &campo);
    void ampliarRecordando(float x1, float y1, float x2, float y2);

    Superficie m_superficie;
    TablaEstrellas m_estrellas;
    Aleatorio m_azar;
    GestoZoom m_gesto;
    HistorialVistas m_historial;
    ProgresoPagina m_progreso;
    std::int32_t m_contador = 0;
    std::vector<std::string> m_lista;
    std::optional<std::uint64_t> m_semilla;
    std::string m_nombreTabla;
    QueMuestra m_que;
    std::array<std::string, 6> m_captions;
    Color m_fondo3 = 0;
    bool m_hayFondo3 = false;
    std::string m_mensaje;
    Camino m_camino = Camino::Rapido;
    std::string m_anuncio, m_halladoMapa, m_halladoCampos;
    int m_mostrada = -1;
    CursorTeclado m_cursor;
};
