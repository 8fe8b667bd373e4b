// SPDX-License-Identifier: GPL-3.0-or-later
// The page's session run natively, for the browser's tests to set the page
// against: sesion_web SEMILLA ESTRELLAS ACCION...
//   mapa | campos | masiva | mostrar:K | abajo:X,Y | arriba:X,Y | atras |
//   centro | desplazar:DX,DY | lectura:X,Y (prints it) | bmp:FICHERO |
//   descripcion (prints it) | tabla (prints it) | anuncio | panel | fila:K
//   (print them) | cursor:1 or cursor:0 | mover:DX,DY | diez:DX,DY
#include "Sesion.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// Seeds a session from the first two arguments, then runs each later argument as one order,
// strictly in order. It returns 2 on a usage error or an unknown order, 1 with the session's
// message as soon as an action reports failure, and 0 once every order has run.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("uso: sesion_web SEMILLA ESTRELLAS ACCION...\n", stderr);
        return 2;
    }
    Sesion s;
    // Both numbers go through strtoul and atoi, so a non-numeric seed or count becomes 0 rather
    // than an error.
    s.campoAlAzar(std::uint32_t(std::strtoul(argv[1], nullptr, 10)), std::atoi(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        const auto dos = a.find(':');
        // Splits at the first colon: "bmp:salida.bmp" gives order "bmp" and rest "salida.bmp",
        // while "centro" gives order "centro" and an empty rest.
        const std::string orden = a.substr(0, dos), resto = dos == std::string::npos ? "" : a.substr(dos + 1);
        int x = 0, y = 0;
        // Both coordinates start at 0 and sscanf fills only what it can read, so "mostrar:5" sets
        // x to 5 and leaves y at 0.
        std::sscanf(resto.c_str(), "%d,%d", &x, &y);
        // Orders that only print or set the cursor leave this true, so only actions that return a
        // result can end the run.
        bool ok = true;
        if (orden == "mapa")
            ok = s.mapa();
        else if (orden == "campos")
            ok = s.campos();
        else if (orden == "masiva")
            ok = s.masiva();
        else if (orden == "mostrar")
            ok = s.mostrarEstrella(x);
        else if (orden == "abajo")
            ok = s.ratonAbajo(x, y);
        else if (orden == "arriba")
            ok = s.ratonArriba(x, y);
        else if (orden == "atras")
            ok = s.zoomAtras();
        else if (orden == "centro")
            ok = s.zoomAlCentro();
        else if (orden == "desplazar")
            ok = s.desplazar(x, y);
        else if (orden == "lectura")
            std::printf("%s\n", s.lectura(x, y).c_str());
        else if (orden == "descripcion")
            std::printf("%s\n", s.descripcion().c_str());
        else if (orden == "anuncio")
            std::printf("%s\n", s.anuncio().c_str());
        else if (orden == "panel")
            std::printf("%s\n", s.panel().c_str());
        else if (orden == "fila")
            std::printf("%s\n", s.descripcionFila(x).c_str());
        else if (orden == "cursor")
            s.cursorActivo(x != 0);
        else if (orden == "mover" || orden == "diez")
            s.moverCursor(x, y, orden == "diez");
        else if (orden == "tabla")
            std::fputs(s.tabla().c_str(), stdout);
        else if (orden == "bmp") {
            const std::string datos = s.superficie().bmp();
            // The file name is everything after the first colon; the surface's bmp bytes are
            // written in binary mode.
            std::ofstream(resto, std::ios::binary).write(datos.data(), std::streamsize(datos.size()));
        } else {
            std::fprintf(stderr, "sesion_web: orden desconocida %s\n", a.c_str());
            return 2;
        }
        // The first failing action stops the run, so the orders after it never run.
        if (!ok) {
            std::fprintf(stderr, "%s\n", s.mensaje().c_str());
            return 1;
        }
    }
    return 0;
}
