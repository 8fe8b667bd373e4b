#include "fmrInicial.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    // Without a display the toolkit would only print its own error.
    const char *plataforma = std::getenv("QT_QPA_PLATFORM");
    const bool sinPantalla = (plataforma == nullptr || std::string(plataforma).rfind("xcb", 0) == 0)
                             && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    if (sinPantalla) {
        std::fputs("Velmora 2 necesita una pantalla gráfica y no se encontró ninguna (DISPLAY no está definido).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    fmrInicial ventana;
    ventana.show();
    return app.exec();
}
