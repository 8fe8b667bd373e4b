#include "TraduccionesQt.h"
#include "fmrInicial.h"

#include <QApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>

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

void sinPantalla()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QByteArray frase;
    if (display.isEmpty() && wayland.isEmpty())
        frase = "Velmora 2 necesita una pantalla gráfica y no se encontró ninguna (DISPLAY no está definido).\n";
    else
        frase = "Velmora 2 no pudo abrir la pantalla gráfica ("
                + (display.isEmpty() ? "WAYLAND_DISPLAY=" + wayland : "DISPLAY=" + display) + ").\n";
    std::fputs(frase.constData(), stderr);
    std::fflush(stderr);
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

} // namespace

int main(int argc, char *argv[])
{
    g_manejadorPrevio = qInstallMessageHandler(manejador);
    QApplication app(argc, argv);
    pantallaAbierta();
    cargarTraduccionesQt(app);
    fmrInicial ventana;
    ventana.show();
    return app.exec();
}
