// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The command line. Without options the program opens its window as always.
struct Opciones
{
    bool ayuda = false;
    bool version = false;
    std::optional<int> estrellas;
    std::optional<std::uint64_t> semilla;
    QString tabla;
    QString exportarTabla, imagen, mapa, campos;

    // Any of the four outputs: the program writes them and opens no window.
    bool sinVentana() const
    {
        return !exportarTabla.isEmpty() || !imagen.isEmpty() || !mapa.isEmpty() || !campos.isEmpty();
    }
};

// Reads the arguments (the program's name first). On a usage error returns
// false and says why in one Spanish sentence. The toolkit's own options
// (-platform and the like) are let through for it.
bool leerOpciones(const QStringList &argumentos, Opciones &opciones, QString &error);

// The usage text, in Spanish, every option with one line.
QString textoAyuda();

// "velmora 2.x.y"
QString textoVersion();
