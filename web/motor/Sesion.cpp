// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sesion.h"

#include "ArchivoTabla.h"
#include "CampoInicial.h"
#include "DibujarCampos.h"
#include "ErrorEjecucion.h"
#include "Herramienta.h"
#include "Lectura.h"
#include "MapaGravitatorio.h"
#include "MensajeError.h"
#include "MotivoError.h"
#include "Palabras.h"
#include "Traduccion.h"

#include <cerrno>
#include <new>

namespace {
// Minimum gap between two paints in quizaPintar: 16 ms, so a long run hands control to the page at
// most about sixty times a second.
constexpr auto kFrame = std::chrono::milliseconds(16); // about one screen frame
}

void ProgresoPagina::fijarValor(float v)
{
    m_valor = v;
    quizaPintar();
}

// Storing the text does not paint it; the page sees it at the next throttled paint, from
// fijarValor, refrescarTexto or informarSeguidos.
void ProgresoPagina::fijarTexto(const std::string &texto)
{
    if (m_texto != texto)
        m_texto = texto;
}

void ProgresoPagina::informarSeguidos(float minimo, float maximo, std::int32_t desde, std::int32_t hasta,
                                      const std::function<const std::string &(std::int32_t)> &texto)
{
    // An empty or reversed range (hasta <= desde) changes nothing. For desde 3 and hasta 7, the
    // bar takes value 6 and the text of item 6.
    if (hasta <= desde)
        return;
    // Only the run's last state can be seen.
    m_min = minimo;
    m_max = maximo;
    m_valor = float(hasta - 1);
    fijarTexto(texto(hasta - 1));
    quizaPintar();
}

// Paints only when at least kFrame has passed since the last paint or since empezar(). For
// example, after empezar() at 0 ms, calls at 5 and 12 ms are skipped, and a call at 17 ms paints
// and restarts the gap.
void ProgresoPagina::quizaPintar()
{
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - m_ultimo < kFrame)
        return;
    m_ultimo = ahora;
    if (alPintar)
        alPintar();
}

// Index 3 is the colour label, the one fijarColorFondo remembers. fijarCaption writes by index
// into this six-entry array.
Sesion::Sesion()
{
    // The labels' first texts, as the window's (the same catalogue entries).
    m_captions = {traducir("fmrInicial", "Posición X:"), traducir("fmrInicial", "Y :"),
                  traducir("fmrInicial", "Masa"),        traducir("fmrInicial", "Color :"),
                  traducir("fmrInicial", "Velocidad :"), traducir("fmrInicial", "Nº:")};
}

// Clears the message and the sentence, then runs the work. Only ErrorEjecucion and bad_alloc
// become a message and a false result; any other exception leaves this method.
template <typename F>
bool Sesion::ejecutar(F &&trabajo)
{
    m_mensaje.clear();
    m_anuncio.clear();
    std::string error;
    try {
        trabajo();
    } catch (const ErrorEjecucion &e) {
        error = mensajeError(e.tipo());
    } catch (const std::bad_alloc &) {
        error = motivoError(ENOMEM);
    }
    if (!error.empty()) {
        // A run stopped half-way leaves the bar at rest, as a finished one.
        m_progreso.fijarValor(0);
        m_mensaje = formato(traducir("fmrInicial", "Error en tiempo de ejecución: %1"), {error});
        // Cleared again because the work may have set a sentence before it threw.
        m_anuncio.clear();
    }
    return error.empty();
}

// Any failure of the load shows only in mensaje(). A successful load forgets the zoom history,
// what was drawn, the found sentences and the shown star.
void Sesion::cargar(const CampoInicial &campo)
{
    ejecutar([&] {
        m_semilla = Herramienta::CargarCampo(m_superficie, m_estrellas, m_azar, campo, m_lista);
        m_nombreTabla = campo.nombreTabla;
        m_historial.vaciar();
        m_que = {};
        m_halladoMapa.clear(), m_halladoCampos.clear();
        m_mostrada = -1;
        m_anuncio = Palabras::campoNuevo(m_estrellas.cuenta(), m_semilla, m_nombreTabla);
    });
}

void Sesion::campoAlAzar(std::uint32_t semilla, int estrellas)
{
    CampoInicial campo;
    campo.semilla = semilla;
    campo.estrellas = estrellas;
    cargar(campo);
}

bool Sesion::campoDeTabla(std::string_view texto, const std::string &nombre, std::string &error)
{
    std::vector<DatosEstrella> datos;
    ErrorTabla e;
    // The size is checked before parsing, so an oversized text is never read.
    if (texto.size() > kTamanoMaximoTabla) {
        error = motivoError(kDemasiadoGrande, true) +
                formato(traducir("Opciones", " (una tabla tiene como mucho %1)"), {kTextoTamanoMaximoTabla});
        return false;
    }
    if (!leerTabla(texto, datos, e)) {
        error = textoErrorTabla(e);
        return false;
    }
    CampoInicial campo;
    campo.tabla = std::move(datos);
    campo.nombreTabla = nombre;
    cargar(campo);
    return true;
}

bool Sesion::mapa()
{
    // Set before the run so that the first paint comes a frame after the start.
    m_progreso.empezar();
    return ejecutar([&] {
        Herramienta::ExtremosMapa extremos;
        Herramienta::MapaGravitatorio(m_superficie, m_estrellas, m_contador, m_progreso, m_camino, &extremos);
        // A new map marks fields as not shown and drops their sentence. The map's sentence is both
        // the announcement and the text that descripcion() joins.
        m_que = {true, false};
        m_halladoMapa = m_anuncio = Palabras::mapaDibujado(extremos, m_estrellas);
        m_halladoCampos.clear();
    });
}

bool Sesion::campos()
{
    m_progreso.empezar();
    return ejecutar([&] {
        Herramienta::ResumenCampos resumen;
        Herramienta::DibujarCampos(m_superficie, m_estrellas, m_contador, m_progreso, m_camino, &resumen);
        // Only the fields flag is set. The map flag and m_halladoMapa stay as they were, so
        // descripcion() can join both sentences.
        m_que.campos = true;
        m_halladoCampos = m_anuncio = Palabras::camposDibujados(resumen);
    });
}

bool Sesion::masiva()
{
    return ejecutar([&] {
        Herramienta::BuscarMasiva(m_estrellas, *this, m_superficie);
        const int n = Herramienta::IndiceMasiva(m_estrellas);
        // A negative index means no star was found: the shown star stays as it was and nothing is
        // announced.
        if (n >= 0) {
            m_mostrada = n;
            m_anuncio = Palabras::estrellaMasiva(m_estrellas[n], n);
        }
    });
}

bool Sesion::mostrarEstrella(int k)
{
    return ejecutar([&] {
        // A negative k or an empty row still counts as success, with no sentence.
        if (k < 0 || !m_estrellas.ocupada(k))
            return; // no row: no star to show
        Herramienta::MostrarDatos(m_estrellas, std::int16_t(k), *this);
        Herramienta::MarcarEstrella(m_estrellas, std::int16_t(k), m_superficie);
        m_mostrada = k;
        m_anuncio = Palabras::estrellaMarcada(k);
    });
}

// Only records the press in world units. Nothing can fail here, so this always returns true.
bool Sesion::ratonAbajo(int px, int py)
{
    const Escala &e = m_superficie.escala();
    m_gesto.presionar(e.mundoX(px), e.mundoY(py));
    return true;
}

bool Sesion::ratonArriba(int px, int py)
{
    const Escala &e = m_superficie.escala();
    // Converted outside the work with the scale in force at release. Whether it zooms depends on
    // soltar() accepting the gesture.
    const float X = e.mundoX(px), Y = e.mundoY(py);
    return ejecutar([&] {
        if (m_gesto.soltar(X, Y)) {
            ampliarRecordando(m_gesto.x1, m_gesto.y1, m_gesto.x2, m_gesto.y2);
            m_anuncio = Palabras::vistaNueva(Palabras::CambioVista::Ampliada, m_superficie.escala());
        }
    });
}

void Sesion::ampliarRecordando(float x1, float y1, float x2, float y2)
{
    // The old view is saved only after Ampliar returns, so a throw leaves the history as it was.
    const Escala antes = m_superficie.escala();
    Herramienta::Ampliar(m_superficie, m_estrellas, x1, y1, x2, y2);
    m_historial.recordar(antes);
    m_que = {};
    m_halladoMapa.clear(), m_halladoCampos.clear();
}

bool Sesion::zoomAtras()
{
    // With nothing to go back to, this succeeds without running or clearing the message.
    if (m_historial.vacio())
        return true;
    return ejecutar([&] {
        const HistorialVistas::Vista v = m_historial.sacar();
        Herramienta::Ampliar(m_superficie, m_estrellas, v.x1, v.y1, v.x2, v.y2);
        m_que = {};
        m_halladoMapa.clear(), m_halladoCampos.clear();
        m_anuncio = Palabras::vistaNueva(Palabras::CambioVista::Anterior, m_superficie.escala());
    });
}

bool Sesion::zoomAlCentro()
{
    // A click on the middle pixel of the surface.
    ratonAbajo(Superficie::kAnchoPixels / 2, Superficie::kAltoPixels / 2);
    return ratonArriba(Superficie::kAnchoPixels / 2, Superficie::kAltoPixels / 2);
}

bool Sesion::desplazar(int dx, int dy)
{
    return ejecutar([&] {
        // The shifted view goes into the history like a zoom, so zoomAtras undoes a pan.
        const HistorialVistas::Vista v = vistaDesplazada(m_superficie.escala(), dx, dy);
        ampliarRecordando(v.x1, v.y1, v.x2, v.y2);
        m_anuncio = Palabras::vistaNueva(Palabras::CambioVista::Desplazada, m_superficie.escala());
    });
}

std::string Sesion::lectura(int px, int py) const
{
    const Escala &e = m_superficie.escala();
    return textoLectura(m_estrellas, e.mundoX(px), e.mundoY(py));
}

std::string Sesion::descripcion() const
{
    return descripcionEspacio(m_estrellas.cuenta(), m_superficie.escala(), m_que, m_semilla, m_nombreTabla,
                              Palabras::juntos(m_halladoMapa, m_halladoCampos));
}

std::string Sesion::descripcionFila(int k) const
{
    // Gives an empty text for any k outside 0..cuenta()-1 or for an empty row.
    return k >= 0 && k < m_estrellas.cuenta() && m_estrellas.ocupada(k) ? Palabras::estrella(m_estrellas[k], k)
                                                                        : std::string();
}

std::string Sesion::panel() const
{
    // Falls back to the empty panel when no star was shown or when its row is no longer occupied.
    return m_mostrada >= 0 && m_estrellas.ocupada(m_mostrada) ? Palabras::panel(m_estrellas, m_mostrada)
                                                              : Palabras::panelVacio();
}

void Sesion::cursorActivo(bool activo)
{
    m_cursor.fijarActivo(activo);
    m_anuncio = activo ? Palabras::cursor(true) + ". " + lectura(m_cursor.columna(), m_cursor.fila())
                       : Palabras::cursor(false);
}

void Sesion::moverCursor(int dx, int dy, bool largo)
{
    // A move while the cursor is off switches it on, and the sentence then starts with the
    // cursor-on words.
    const bool recien = !m_cursor.activo();
    m_cursor.fijarActivo(true);
    m_cursor.mover(dx, dy, largo);
    const std::string leido = lectura(m_cursor.columna(), m_cursor.fila());
    m_anuncio = recien ? Palabras::cursor(true) + ". " + leido : leido;
}

std::string Sesion::tabla() const
{
    return escribirTabla(m_estrellas, m_semilla);
}

void Sesion::fijarCaption(int indice, const std::string &texto)
{
    // at() throws std::out_of_range for an index outside 0..5.
    m_captions.at(std::size_t(indice)) = texto;
}

void Sesion::fijarColorFondo(int indice, Color color)
{
    // Only the colour label's back colour is kept. m_hayFondo3 lets callers tell "never set" apart
    // from colour 0.
    if (indice == 3) {
        m_fondo3 = color;
        m_hayFondo3 = true;
    }
}
