// SPDX-License-Identifier: GPL-3.0-or-later
#include "ObservadorX.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {
// The mailbox's message that stops the listener; any other is a sync.
constexpr std::uint32_t kParar = 0xffffffffu;
} // namespace

// When the connection fails or either extension is absent, listo() stays false and no listener
// thread starts; the destructor still disconnects.
ObservadorX::ObservadorX(std::uint32_t ventana)
{
    int pantalla = 0;
    m_c = xcb_connect(nullptr, &pantalla);
    if (xcb_connection_has_error(m_c))
        return;
    const xcb_query_extension_reply_t *dano = xcb_get_extension_data(m_c, &xcb_damage_id);
    const xcb_query_extension_reply_t *prueba = xcb_get_extension_data(m_c, &xcb_test_id);
    if (!dano || !dano->present || !prueba || !prueba->present)
        return;
    // DAMAGE's events are numbered from the base the server gave the extension; the listener
    // compares each event's type against this.
    m_eventoDano = std::uint8_t(dano->first_event + XCB_DAMAGE_NOTIFY);
    // DAMAGE expects its version to be negotiated before its other requests; the reply itself is
    // not needed.
    free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
    // Steps to the screen that xcb_connect chose from DISPLAY, to find its root window.
    for (int i = 0; i < pantalla && it.rem; ++i)
        xcb_screen_next(&it);
    m_raiz = it.data->root;
    // Every rectangle drawn into the window is one event: none is merged
    // into another while the listener is busy.
    m_dano = xcb_generate_id(m_c);
    xcb_damage_create(m_c, m_dano, ventana, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // An unseen window of our own: a message sent to it comes back to this
    // connection behind every event the server queued for us before.
    m_buzon = xcb_generate_id(m_c);
    xcb_create_window(m_c, 0, m_buzon, m_raiz, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                      nullptr);
    // A round trip, so the damage object and the mailbox exist on the server before the listener
    // starts waiting.
    free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    m_listo = true;
    // Started last, once every field the listener reads has been set.
    m_hilo = std::thread([this] { escuchar(); });
}

ObservadorX::~ObservadorX()
{
    // Only when the listener runs: a stop message to the mailbox ends its loop, behind any event
    // still queued.
    if (m_hilo.joinable()) {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = m_buzon;
        ev.type = XCB_ATOM_INTEGER;
        ev.data.data32[0] = kParar;
        xcb_send_event(m_c, 0, m_buzon, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
        xcb_flush(m_c);
        m_hilo.join();
    }
    if (m_c)
        xcb_disconnect(m_c);
}

void ObservadorX::escuchar()
{
    while (xcb_generic_event_t *ev = xcb_wait_for_event(m_c)) {
        // Stamped on arrival, before anything else is done.
        const Reloj::time_point ahora = Reloj::now();
        // The top bit marks events that came through SendEvent; masking it lets the mailbox's
        // messages match XCB_CLIENT_MESSAGE.
        const std::uint8_t tipo = ev->response_type & 0x7f;
        bool parar = false;
        {
            std::lock_guard<std::mutex> guarda(m_cerrojo);
            if (tipo == m_eventoDano) {
                m_visto.ultimo = ahora;
                ++m_visto.danos;
            } else if (tipo == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(ev);
                parar = m->data.data32[0] == kParar;
                if (!parar)
                    m_respondidas = m->data.data32[0];
            }
        }
        free(ev);
        if (parar)
            return;
        // Wakes every waiter after each event; each re-checks its own number.
        m_aviso.notify_all();
    }
    // The connection broke: nothing more will come.
    std::lock_guard<std::mutex> guarda(m_cerrojo);
    // Counts every pending sync, and the next million, as answered so that sincronizar cannot wait
    // forever: with 7 asked, 1000007.
    m_respondidas = m_pedidas + 1000000;
    m_aviso.notify_all();
}

void ObservadorX::mover(int x, int y)
{
    // Detail 0 makes the motion absolute, at (x, y) on m_raiz.
    xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_raiz, std::int16_t(x), std::int16_t(y), 0);
    xcb_flush(m_c);
}

void ObservadorX::pulsar()
{
    // Button 1, wherever the pointer is now.
    xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_c);
}

void ObservadorX::soltar()
{
    xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_c);
}

ObservadorX::Visto ObservadorX::sincronizar()
{
    std::unique_lock<std::mutex> guarda(m_cerrojo);
    // Numbered under the lock so each call's number is larger than the last; the wait releases the
    // lock while it blocks.
    const std::uint32_t numero = ++m_pedidas;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = m_buzon;
    ev.type = XCB_ATOM_INTEGER;
    ev.data.data32[0] = numero;
    // With an empty event mask the message goes to the client that created the mailbox, this
    // connection, queued after every DAMAGE event sent to it so far.
    xcb_send_event(m_c, 0, m_buzon, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
    xcb_flush(m_c);
    m_aviso.wait(guarda, [&] { return m_respondidas >= numero; });
    return m_visto;
}

void sincronizarPrograma()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *c = x11->connection();
    // GetInputFocus is a request with a reply; waiting for that reply means the server has handled
    // everything sent before it.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
