// SPDX-License-Identifier: GPL-3.0-or-later
#include "Campo.h"
#include "Idioma.h"
#include "MotivoError.h"
#include "Opciones.h"
#include "Salidas.h"
#include "SinVentana.h"
#include "Traduccion.h"
#include "TraduccionesQt.h"
#include "fmrInicial.h"

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// While the toolkit opens the display, its messages are held back: if it
// cannot, the user reads one sentence of ours instead of the toolkit's
// warnings and an abort; if it can, they are passed on as they came.
QtMessageHandler g_manejadorPrevio = nullptr;
bool g_abriendoPantalla = true;
struct Mensaje
{
    QtMsgType tipo;
    QString texto;
};
QList<Mensaje> g_retenidos;

void decir(const std::string &frase)
{
    std::fputs((frase + '\n').c_str(), stderr);
    std::fflush(stderr);
}

[[noreturn]] void sinPantalla()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        decir(traducir("Principal", "Velmora 2 necesita una pantalla gráfica y no se encontró ninguna "
                                    "(DISPLAY no está definido)."));
    else
        decir(formato(traducir("Principal", "Velmora 2 no pudo abrir la pantalla gráfica (%1)."),
                      {(display.isEmpty() ? "WAYLAND_DISPLAY=" + wayland : "DISPLAY=" + display).toStdString()}));
    std::_Exit(1);
}

void manejador(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (g_abriendoPantalla) {
        if (tipo == QtFatalMsg)
            sinPantalla();
        g_retenidos.append({tipo, texto});
        return;
    }
    g_manejadorPrevio(tipo, contexto, texto);
}

void pantallaAbierta()
{
    g_abriendoPantalla = false;
    for (const Mensaje &m : std::as_const(g_retenidos))
        g_manejadorPrevio(m.tipo, QMessageLogContext(), m.texto);
    g_retenidos.clear();
}

// For measurements: VELMORA_CAMINO=plano makes the analyses take the plain
// reference path, VELMORA_OBJETIVO=AVX2 (SSE4, SCALAR, ...) forces the
// fast path's instruction set. Neither changes a picture.
Camino caminoPedido()
{
    const QByteArray objetivo = qgetenv("VELMORA_OBJETIVO");
    if (!objetivo.isEmpty() && !usarObjetivoVector(objetivo.toStdString()))
        decir("velmora: " + formato(traducir("Principal", "el procesador no puede usar «%1»; se usa el mejor que tiene"),
                                    {objetivo.toStdString()}));
    return qgetenv("VELMORA_CAMINO") == "plano" ? Camino::Plano : Camino::Rapido;
}

// The language: --idioma's, or the desktop's. Looked for before the options
// are read, so that even their errors are told in it.
void elegirIdioma(const std::vector<std::string> &argumentos)
{
    std::string idioma = idiomaDelEntorno([](const char *variable) {
        const char *v = std::getenv(variable);
        return std::string(v ? v : "");
    });
    if (const auto pedido = idiomaEnArgumentos(argumentos))
        idioma = idiomaLlamado(*pedido).value_or(idioma);
    cargarIdioma(idioma);
}

// The options and the table, before any toolkit object exists; -1 when the
// program goes on, otherwise the exit status.
int antesDeLaVentana(int argc, char *argv[], Opciones &opciones, CampoInicial &inicial)
{
    // File names keep their bytes: any name the system accepts.
    const std::vector<std::string> argumentos(argv, argv + argc);
    elegirIdioma(argumentos);
    std::string error;
    if (!leerOpciones(argumentos, opciones, error) || !comprobarSalidas(opciones, error)) {
        decir("velmora: " + error);
        return 2;
    }
    if (opciones.ayuda) {
        std::fputs(textoAyuda().c_str(), stdout);
        return 0;
    }
    if (opciones.version) {
        std::fputs((textoVersion() + '\n').c_str(), stdout);
        return 0;
    }
    if (opciones.listarEjemplos) {
        std::fputs(textoEjemplos().c_str(), stdout);
        return 0;
    }
    if (!prepararCampoInicial(opciones, inicial, error)) {
        decir("velmora: " + error);
        return 1;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    Opciones opciones;
    CampoInicial inicial;
    try {
        if (const int estado = antesDeLaVentana(argc, argv, opciones, inicial); estado >= 0)
            return estado;
    } catch (const std::bad_alloc &) {
        decir("velmora: " + motivoError(ENOMEM));
        return 1;
    }
    const Camino camino = caminoPedido();

    if (opciones.sinVentana()) {
        // A reader that goes away (a pipe into head) is an error to report,
        // with the other outputs left as they were, not a silent end.
        std::signal(SIGPIPE, SIG_IGN);
        // No display needed: the drawing surface only needs the fonts.
        char plataforma[] = "-platform";
        char offscreen[] = "offscreen";
        int n = 3;
        char *args[] = {argv[0], plataforma, offscreen, nullptr};
        // The toolkit's notes (about a missing runtime folder, say) mean
        // nothing to a script: only our own sentences reach stderr.
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &) {
            if (tipo == QtFatalMsg) {
                decir("velmora: " + traducir("Principal", "no se pudo preparar el dibujo sin pantalla"));
                std::_Exit(1);
            }
        });
        QGuiApplication app(n, args);
        return ejecutarSinVentana(opciones, inicial);
    }

    g_manejadorPrevio = qInstallMessageHandler(manejador);
    QApplication app(argc, argv);
    pantallaAbierta();
    cargarTraduccionesQt(app);
    fmrInicial ventana(inicial);
    ventana.fijarCamino(camino);
    ventana.show();
    return app.exec();
}
