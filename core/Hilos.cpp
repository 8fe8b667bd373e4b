// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilos.h"

#include "ErrorEjecucion.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::atomic<pruebas::FalloHilos> g_fallo{pruebas::FalloHilos::Ninguno};

// The helpers of one run; joined however the run ends.
class Ayudantes
{
public:
    ~Ayudantes() { unir(); }

    // Starts up to n helpers running f; false if one could not be started
    // (those already started are stopped by the caller and joined).
    template <typename F>
    bool arrancar(int n, F f)
    {
        try {
            for (int h = 0; h < n; ++h) {
                if (g_fallo.load() == pruebas::FalloHilos::NoArranca)
                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                m_hilos.emplace_back(f);
            }
        } catch (const std::system_error &) {
            return false;
        } catch (const std::bad_alloc &) {
            return false;
        }
        return true;
    }

    void unir()
    {
        for (std::thread &t : m_hilos)
            if (t.joinable())
                t.join();
        m_hilos.clear();
    }

private:
    std::vector<std::thread> m_hilos;
};

int ayudantesPara(int piezas)
{
    const int nucleos = std::clamp(int(std::thread::hardware_concurrency()), 1, 64);
    return std::max(0, std::min(nucleos, piezas) - 1);
}

} // namespace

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

    Ayudantes ayudantes;
    const bool arrancados = ayudantes.arrancar(ayudantesPara(cuantos), [&] {
        try {
            if (simularSinMemoria)
                throw std::bad_alloc();
            for (int i = siguiente++; i < cuantos && !parar.load(); i = siguiente++)
                trabajar(i);
        } catch (...) {
            anotarFallo();
        }
    });
    if (!arrancados) {
        parar = true;
        ayudantes.unir();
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
        ayudantes.unir();
        throw;
    }
    ayudantes.unir();
    if (fallo)
        std::rethrow_exception(fallo);
}
