// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adelanto.h"

#include "DibujarCampos.h"
#include "Hilos.h"
#include "MapaGravitatorio.h"
#include "Paleta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Herramienta {

namespace {

enum class Clase { Mapa, Campos };

// Thrown from a report to stop work that is no longer wanted.
struct Parada
{
};

template <class T>
bool mismosBits(const std::vector<T> &a, const std::vector<T> &b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool mismos(const Rejilla &a, const Rejilla &b)
{
    return mismosBits(a.xs, b.xs) && mismosBits(a.ys, b.ys);
}

std::array<float, 4> vista(const Escala &e)
{
    return {e.left(), e.top(), e.right(), e.bottom()};
}

bool mismos(const Astros &a, const Astros &b)
{
    return mismosBits(a.x, b.x) && mismosBits(a.y, b.y) && mismosBits(a.m, b.m) && mismosBits(a.color, b.color);
}

} // namespace

struct Adelanto::Estado
{
    struct Trabajo
    {
        Clase clase = Clase::Mapa;
        Rejilla rejilla;
        Astros astros;
        std::array<float, 4> vista{}; // the surface's scale, for the map's picture
        ExtremosRejilla donde;
        std::vector<std::int32_t> ganadores;
        int listas = 0; // columns done
        bool empezado = false, terminado = false;
        std::exception_ptr fallo;
    };

    std::mutex cerrojo;
    std::condition_variable cambio;
    std::thread hilo;
    std::unique_ptr<Trabajo> trabajo; // the last started, until taken or dropped
    bool parar = false, cerrar = false;
    Superficie lienzo; // where the map is drawn, the thread's while it works

    // The thread: one piece of work at a time, the last one started.
    void trabajar()
    {
#if defined(__linux__)
        // Ahead of time, it takes only what the rest leaves: the press's
        // and the release's own repaints come first (a click released at
        // once is no slower for it).
        {
            sched_param prioridad{};
            prioridad.sched_priority = 0;
            sched_setscheduler(0, SCHED_IDLE, &prioridad);
        }
#endif
        std::unique_lock<std::mutex> guarda(cerrojo);
        for (;;) {
            cambio.wait(guarda, [&] { return cerrar || (trabajo && !trabajo->empezado); });
            if (cerrar)
                return;
            Trabajo &t = *trabajo;
            t.empezado = true;
            parar = false;
            guarda.unlock();
            auto alListo = [&](int, int hasta) {
                std::lock_guard<std::mutex> g(cerrojo);
                if (parar)
                    throw Parada();
                t.listas = hasta;
                cambio.notify_all();
            };
            std::exception_ptr fallo;
            try {
                if (t.clase == Clase::Mapa) {
                    std::vector<std::int16_t> grises(std::size_t(t.rejilla.puntos()), 255);
                    nivelesMapa(Camino::Rapido, t.rejilla, t.astros, grises.data(), alListo, &t.donde);
                    lienzo.Scale(t.vista[0], t.vista[1], t.vista[2], t.vista[3]);
                    lienzo.fijarBackColor(ColorPaleta(15));
                    dibujarMapa(lienzo, t.rejilla, grises.data());
                } else {
                    t.ganadores.assign(std::size_t(t.rejilla.puntos()), -1);
                    ganadoresPorColumnas(Camino::Rapido, t.rejilla, t.astros, t.ganadores.data(),
                                         [&](int c) { alListo(c, c + 1); });
                }
            } catch (const Parada &) {
            } catch (...) {
                fallo = std::current_exception();
            }
            guarda.lock();
            t.fallo = fallo;
            t.terminado = true;
            cambio.notify_all();
        }
    }

    // Stops the work running, if any, and drops the last started.
    void soltar(std::unique_lock<std::mutex> &guarda)
    {
        if (trabajo && trabajo->empezado && !trabajo->terminado) {
            parar = true;
            cambio.wait(guarda, [&] { return trabajo->terminado; });
        }
        trabajo.reset();
    }

    // The last work started is of this class, for this grid, field and view.
    bool es(Clase clase, const Rejilla &rejilla, const Astros &astros, const Escala &escala) const
    {
        return trabajo && trabajo->clase == clase && mismos(trabajo->rejilla, rejilla) &&
               mismos(trabajo->astros, astros) && trabajo->vista == vista(escala);
    }

    void empezar(Clase clase, const Rejilla &rejilla, const Astros &astros, const Escala &escala)
    {
        if (!hayHilos())
            return;
        std::unique_lock<std::mutex> guarda(cerrojo);
        // The same work again (the press told twice) goes on.
        if (es(clase, rejilla, astros, escala) && !trabajo->fallo)
            return;
        soltar(guarda);
        try {
            trabajo = std::make_unique<Trabajo>();
            trabajo->clase = clase;
            trabajo->rejilla = rejilla;
            trabajo->astros = astros;
            trabajo->vista = vista(escala);
            if (!hilo.joinable())
                hilo = std::thread([this] { trabajar(); });
        } catch (...) {
            // Out of memory or of threads: the click works it out itself.
            trabajo.reset();
            return;
        }
        cambio.notify_all();
    }

    // The last work started, if it is of this class for this grid and field:
    // its columns reported as they are done (copiar(desde, hasta, t) first),
    // its end waited for and what it threw thrown. Else it is stopped.
    template <class Copiar>
    Trabajo *tomar(Clase clase, const Rejilla &rejilla, const Astros &astros, const Escala &escala,
                   const ColumnasListas &alListo, const Copiar &copiar, std::unique_lock<std::mutex> &guarda)
    {
        if (!es(clase, rejilla, astros, escala)) {
            soltar(guarda);
            return nullptr;
        }
        Trabajo &t = *trabajo;
        try {
            for (int dichas = 0;;) {
                cambio.wait(guarda, [&] { return t.terminado || t.listas > dichas; });
                const int listas = t.listas;
                if (listas == dichas)
                    break; // ended, every column it did reported
                guarda.unlock();
                copiar(dichas, listas, t);
                if (alListo)
                    alListo(dichas, listas);
                guarda.lock();
                dichas = listas;
            }
        } catch (...) {
            // A report failed: the work is no longer wanted.
            if (!guarda.owns_lock())
                guarda.lock();
            soltar(guarda);
            throw;
        }
        if (t.fallo) {
            const std::exception_ptr fallo = t.fallo;
            trabajo.reset();
            std::rethrow_exception(fallo);
        }
        return &t;
    }
};

Adelanto::Adelanto() : m_estado(std::make_unique<Estado>()) {}

Adelanto::~Adelanto()
{
    Estado &e = *m_estado;
    {
        std::unique_lock<std::mutex> guarda(e.cerrojo);
        e.soltar(guarda);
        e.cerrar = true;
    }
    e.cambio.notify_all();
    if (e.hilo.joinable())
        e.hilo.join();
}

void Adelanto::mapa(const Superficie &espacio, const TablaEstrellas &estrellas)
{
    const Rejilla rejilla = Rejilla::crear(espacio.Width(), espacio.Height(), kPasoMapa);
    // A grid the map refuses is not worked out.
    if (rejilla.puntos() <= kCapacidadMapa)
        m_estado->empezar(Clase::Mapa, rejilla, leerAstros(estrellas), espacio.escala());
}

void Adelanto::campos(const Superficie &espacio, const TablaEstrellas &estrellas)
{
    m_estado->empezar(Clase::Campos, Rejilla::crear(espacio.Width(), espacio.Height(), kPasoCampos),
                      leerAstros(estrellas), espacio.escala());
}

bool Adelanto::tomarMapa(Superficie &espacio, const Rejilla &rejilla, const Astros &astros,
                         const ColumnasListas &alListo, ExtremosRejilla &donde)
{
    Estado &e = *m_estado;
    std::unique_lock<std::mutex> guarda(e.cerrojo);
    // The map's picture is whole only at the end: nothing to copy on the way.
    Estado::Trabajo *t =
        e.tomar(Clase::Mapa, rejilla, astros, espacio.escala(), alListo, [](int, int, Estado::Trabajo &) {}, guarda);
    if (!t)
        return false;
    espacio.cambiarDibujo(e.lienzo);
    donde = t->donde;
    e.trabajo.reset();
    return true;
}

bool Adelanto::tomarCampos(const Superficie &espacio, const Rejilla &rejilla, const Astros &astros,
                           std::vector<std::int32_t> &ganadores, const ColumnasListas &alListo)
{
    Estado &e = *m_estado;
    std::unique_lock<std::mutex> guarda(e.cerrojo);
    const std::size_t filas = std::size_t(rejilla.filas());
    // A column's winners are final when it is reported.
    auto copiar = [&](int desde, int hasta, Estado::Trabajo &t) {
        std::copy(t.ganadores.begin() + std::ptrdiff_t(std::size_t(desde) * filas),
                  t.ganadores.begin() + std::ptrdiff_t(std::size_t(hasta) * filas),
                  ganadores.begin() + std::ptrdiff_t(std::size_t(desde) * filas));
    };
    Estado::Trabajo *t = e.tomar(Clase::Campos, rejilla, astros, espacio.escala(), alListo, copiar, guarda);
    if (!t)
        return false;
    e.trabajo.reset();
    return true;
}

} // namespace Herramienta
