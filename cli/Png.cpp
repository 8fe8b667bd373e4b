// SPDX-License-Identifier: GPL-3.0-or-later
#include "Png.h"

#include <QBuffer>
#include <QImage>
#include <new>

std::string codificarPng(const Imagen &imagen)
{
    // A copy of the pixels: the resolution is set on an image of its own.
    QImage q = QImage(reinterpret_cast<const uchar *>(imagen.pixeles.data()), imagen.ancho, imagen.alto,
                      qsizetype(imagen.bytesPorLinea()), QImage::Format_RGB32)
                   .copy();
    q.setDotsPerMeterX(3780);
    q.setDotsPerMeterY(3780);
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    if (q.isNull() || !q.save(&buffer, "PNG"))
        throw std::bad_alloc();
    return datos.toStdString();
}
