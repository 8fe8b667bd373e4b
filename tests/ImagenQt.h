// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Imagen.h"

#include <QImage>

// An engine image as a toolkit image (a copy), to set it against pictures
// the toolkit reads or draws.
inline QImage comoQImage(const Imagen &imagen)
{
    return QImage(reinterpret_cast<const uchar *>(imagen.pixeles.data()), imagen.ancho, imagen.alto,
                  qsizetype(imagen.bytesPorLinea()), QImage::Format_RGB32)
        .copy();
}
