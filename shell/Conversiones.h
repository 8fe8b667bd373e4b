// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the engine hands the window, in the toolkit's types.

#include "Imagen.h"

#include <QImage>
#include <QString>
#include <string>

// The engine's image over the very same memory, no copy: valid while the
// image lives and keeps its size.
inline QImage imagenQt(const Imagen &imagen)
{
    return QImage(reinterpret_cast<const uchar *>(imagen.pixeles.data()), imagen.ancho, imagen.alto,
                  qsizetype(imagen.bytesPorLinea()), QImage::Format_RGB32);
}

// The engine's texts are UTF-8.
inline QString aQt(const std::string &texto)
{
    return QString::fromStdString(texto);
}
