// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user waits for, seen from outside the program: a second connection
// to the X server presses and releases the real pointer (XTest) and hears
// every repaint of the window (the DAMAGE extension), each stamped on its
// arrival by a thread of its own. The benchmarks only: the program never
// links it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct xcb_connection_t;

class ObservadorX
{
public:
    using Reloj = std::chrono::steady_clock;

    // Watches the window `ventana` (an X window id) on the display of
    // DISPLAY; listo() is false if the server or its extensions are missing.
    explicit ObservadorX(std::uint32_t ventana);
    ~ObservadorX();
    bool listo() const { return m_listo; }

    // The pointer to (x, y) of the root window, a button pressed or
    // released there; sent at once.
    void mover(int x, int y);
    void pulsar();
    void soltar();

    // After everything the program asked of the server has been done (see
    // sincronizarPrograma): the arrival of the last repaint heard so far,
    // and how many repaints (rectangles) have been heard in all.
    struct Visto
    {
        Reloj::time_point ultimo;
        std::uint64_t danos = 0;
    };
    Visto sincronizar();

private:
    void escuchar();

    xcb_connection_t *m_c = nullptr;
    std::uint32_t m_raiz = 0, m_buzon = 0, m_dano = 0;
    std::uint8_t m_eventoDano = 0;
    bool m_listo = false;
    std::thread m_hilo;
    std::mutex m_cerrojo;
    std::condition_variable m_aviso;
    Visto m_visto;
    std::uint32_t m_pedidas = 0, m_respondidas = 0;
};

// A round trip on the program's own connection to the X server: once it
// returns, the server has done every drawing the program sent it (and sent
// its DAMAGE events on their way).
void sincronizarPrograma();
