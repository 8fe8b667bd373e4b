#include "Hilos.h"

#include "ErrorEjecucion.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {
std::atomic<pruebas::FalloHilos> g_fallo{pruebas::FalloHilos::Ninguno};
}

void pruebas::simularFalloHilos(FalloHilos fallo)
{
    g_fallo = fallo;
}

void enParalelo(int cuantos, const std::function<void(int)> &trabajo)
{
    std::atomic<int> siguiente{0};
    std::mutex cerrojo;
    std::exception_ptr primerFallo;
    const pruebas::FalloHilos simulado = g_fallo.load();

    auto hilo = [&](bool ayudante) {
        try {
            if (ayudante && simulado == pruebas::FalloHilos::SinMemoria)
                throw std::bad_alloc();
            for (int i = siguiente++; i < cuantos; i = siguiente++)
                trabajo(i);
        } catch (...) {
            std::lock_guard<std::mutex> guarda(cerrojo);
            if (!primerFallo)
                primerFallo = std::current_exception();
            siguiente = cuantos; // the others stop at their next piece
        }
    };

    const int hilos = std::clamp(int(std::thread::hardware_concurrency()), 1, 64);
    std::vector<std::thread> otros;
    bool sinArrancar = false;
    try {
        for (int h = 1; h < std::min(hilos, cuantos); ++h) {
            if (simulado == pruebas::FalloHilos::NoArranca)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            otros.emplace_back(hilo, true);
        }
    } catch (const std::system_error &) {
        sinArrancar = true;
        siguiente = cuantos;
    } catch (const std::bad_alloc &) {
        sinArrancar = true;
        siguiente = cuantos;
    }
    if (!sinArrancar)
        hilo(false);
    for (std::thread &t : otros)
        t.join();
    if (sinArrancar)
        throw ErrorEjecucion(ErrorEjecucion::HiloNoIniciado);
    if (primerFallo)
        std::rethrow_exception(primerFallo);
}
