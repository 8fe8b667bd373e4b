// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilos.h"

#include "ErrorEjecucion.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::atomic<pruebas::FalloHilos> g_fallo{pruebas::FalloHilos::Ninguno};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// The browser's build has no threads: the caller computes alone.
constexpr bool kHayHilos = false;
#else
constexpr bool kHayHilos = true;
#endif

// How long a helper told of a run waits for it awake.
constexpr std::chrono::microseconds kEsperaDespierto{500};

// The helpers, started once and kept between runs: a handler makes several
// runs, and starting and joining threads for each cost more than a short
// run itself. One run at a time has them; the tasks catch their own
// exceptions (a helper only runs them).
class Equipo
{
public:
    ~Equipo() { cerrar(); }

    // Lends the helpers to this run, or nothing if another run has them (a
    // run started from a report, or on another thread).
    bool tomar() { return !m_enUso.exchange(true, std::memory_order_acquire); }
    void devolver() { m_enUso.store(false, std::memory_order_release); }

    // Has n helpers (starting any missing) each call tarea() once; false if
    // one could not be started (the run then ends without them).
    bool empezar(int n, const std::function<void()> &tarea)
    {
        if (!arrancar(n))
            return false;
        {
            std::lock_guard<std::mutex> guarda(m_cerrojo);
            m_tarea = &tarea;
            m_pedidos = n;
            m_generacion.fetch_add(1, std::memory_order_release);
        }
        m_despertar.notify_all();
        return true;
    }

    // A run is near: the helpers already started wake now and wait awake
    // for it a moment, so that their waking overlaps the caller's work.
    void avisar()
    {
        {
            std::lock_guard<std::mutex> guarda(m_cerrojo);
            if (m_hilos.empty())
                return;
            ++m_aviso;
        }
        m_despertar.notify_all();
    }

    // Until every helper that took this run's task has come back from it;
    // one that has not taken it yet never will, unless todos asks that each
    // take it first.
    void esperar(bool todos)
    {
        std::unique_lock<std::mutex> guarda(m_cerrojo);
        if (!todos)
            m_pedidos = 0;
        m_terminado.wait(guarda, [&] { return m_activos == 0 && m_pedidos == 0; });
        m_tarea = nullptr;
    }

    // Stops and joins every helper (at the end of the program, or before a
    // simulated failure to start one).
    void cerrar()
    {
        {
            std::lock_guard<std::mutex> guarda(m_cerrojo);
            m_cerrar = true;
        }
        m_despertar.notify_all();
        for (std::thread &t : m_hilos)
            if (t.joinable())
                t.join();
        m_hilos.clear();
        m_cerrar = false;
    }

private:
    bool arrancar(int n)
    {
        if (g_fallo.load() == pruebas::FalloHilos::NoArranca) {
            // As on a machine that has none to give: the kept ones go too.
            cerrar();
            return false;
        }
        try {
            // A new helper takes part from the run about to start: the
            // generation it has seen is the one before it.
            while (int(m_hilos.size()) < n)
                m_hilos.emplace_back([this, vista = m_generacion.load()] { trabajar(vista); });
        } catch (const std::system_error &) {
            return false;
        } catch (const std::bad_alloc &) {
            return false;
        }
        return true;
    }

    void trabajar(std::uint64_t vista)
    {
        std::unique_lock<std::mutex> guarda(m_cerrojo);
        std::uint64_t avisoVisto = m_aviso;
        auto hayCorrida = [&] { return m_generacion.load(std::memory_order_relaxed) != vista && m_pedidos > 0; };
        for (;;) {
            m_despertar.wait(guarda, [&] { return m_cerrar || hayCorrida() || m_aviso != avisoVisto; });
            if (m_cerrar)
                return;
            if (!hayCorrida()) {
                // Told a run is near: awake until it starts, for a while.
                avisoVisto = m_aviso;
                guarda.unlock();
                const auto hasta = std::chrono::steady_clock::now() + kEsperaDespierto;
                while (m_generacion.load(std::memory_order_acquire) == vista &&
                       std::chrono::steady_clock::now() < hasta)
                    std::this_thread::yield();
                guarda.lock();
                continue;
            }
            vista = m_generacion.load(std::memory_order_relaxed);
            --m_pedidos;
            ++m_activos;
            const std::function<void()> *tarea = m_tarea;
            guarda.unlock();
            (*tarea)();
            guarda.lock();
            if (--m_activos == 0 && m_pedidos == 0)
                m_terminado.notify_all();
        }
    }

    std::atomic<bool> m_enUso{false};
    std::mutex m_cerrojo;
    std::condition_variable m_despertar, m_terminado;
    std::vector<std::thread> m_hilos;
    const std::function<void()> *m_tarea = nullptr;
    std::atomic<std::uint64_t> m_generacion{0}; // changed under the lock, looked at awake without it
    std::uint64_t m_aviso = 0;
    int m_pedidos = 0; // helpers this run may still take
    int m_activos = 0; // helpers inside this run's task
    bool m_cerrar = false;
};

Equipo &equipo()
{
    static Equipo e;
    return e;
}

int ayudantesPara(int piezas)
{
    if (!kHayHilos)
        return 0;
    // Asked once: the C library reads it from files each time.
    static const int nucleos = std::clamp(int(std::thread::hardware_concurrency()), 1, 64);
    return std::max(0, std::min(nucleos, piezas) - 1);
}

// The helpers lent to one run: given back however the run ends, once none
// of them is still inside its task.
class Prestamo
{
public:
    // With todos, every helper asked for takes part before the run ends (a
    // simulated failure inside one must be seen every time).
    Prestamo(bool quiere, bool todos) : m_tiene(quiere && equipo().tomar()), m_todos(todos) {}
    ~Prestamo()
    {
        if (!m_tiene)
            return;
        if (m_empezado)
            equipo().esperar(m_todos);
        equipo().devolver();
    }
    bool tiene() const { return m_tiene; }
    bool empezar(int n, const std::function<void()> &tarea)
    {
        m_empezado = equipo().empezar(n, tarea);
        return m_empezado;
    }
    void esperar()
    {
        if (m_empezado)
            equipo().esperar(m_todos);
        m_empezado = false;
    }

private:
    bool m_tiene;
    bool m_todos;
    bool m_empezado = false;
};

} // namespace

bool hayHilos()
{
    return kHayHilos;
}

void avisarAyudantes()
{
    if (kHayHilos)
        equipo().avisar();
}

void pruebas::simularFalloHilos(FalloHilos fallo)
{
    g_fallo = fallo;
}

void enParaleloEnOrden(int cuantos, const std::function<void(int)> &calcular,
                       const std::function<void(int)> &alListo)
{
    if (cuantos <= 0)
        return;
    std::atomic<int> siguiente{0};
    std::atomic<bool> parar{false};
    std::unique_ptr<std::atomic<bool>[]> hecho(new std::atomic<bool>[std::size_t(cuantos)]);
    for (int i = 0; i < cuantos; ++i)
        hecho[std::size_t(i)].store(false, std::memory_order_relaxed);
    std::mutex cerrojo;
    std::exception_ptr fallo;
    auto anotarFallo = [&] {
        std::lock_guard<std::mutex> guarda(cerrojo);
        if (!fallo)
            fallo = std::current_exception();
        parar = true;
    };
    auto trabajar = [&](int i) {
        calcular(i);
        hecho[std::size_t(i)].store(true, std::memory_order_release);
    };
    const bool simularSinMemoria = g_fallo.load() == pruebas::FalloHilos::SinMemoria;
    const std::function<void()> tarea = [&] {
        try {
            if (simularSinMemoria)
                throw std::bad_alloc();
            for (int i = siguiente++; i < cuantos && !parar.load(); i = siguiente++)
                trabajar(i);
        } catch (...) {
            anotarFallo();
        }
    };

    // A run started while another has the helpers (from one of its reports)
    // computes alone, in order, as on one core.
    const int ayudantes = ayudantesPara(cuantos);
    Prestamo prestamo(ayudantes > 0, simularSinMemoria);
    if (prestamo.tiene() && !prestamo.empezar(ayudantes, tarea)) {
        parar = true;
        throw ErrorEjecucion(ErrorEjecucion::HiloNoIniciado);
    }

    try {
        for (int listo = 0; listo < cuantos && !parar.load();) {
            if (hecho[std::size_t(listo)].load(std::memory_order_acquire)) {
                if (alListo)
                    alListo(listo);
                ++listo;
                continue;
            }
            const int i = siguiente++;
            if (i < cuantos)
                trabajar(i);
            else
                std::this_thread::yield(); // a helper is finishing piece `listo`
        }
    } catch (...) {
        parar = true;
        prestamo.esperar();
        throw;
    }
    prestamo.esperar();
    if (fallo)
        std::rethrow_exception(fallo);
}
