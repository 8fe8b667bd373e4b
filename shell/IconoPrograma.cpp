// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconoPrograma.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage iconoPrograma(int lado)
{
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is on that grid; for lado 32 the scale is 0.125, so the 240-unit
    // square becomes 30 pixels.
    p.scale(lado / 256.0, lado / 256.0); // drawn on a 256 x 256 grid

    QPainterPath fondo;
    fondo.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.fillPath(fondo, QColor(0, 0, 0));
    // The clip keeps the halo, which reaches x 250, inside the rounded square and off its
    // transparent corners.
    p.setClipPath(fondo);

    // The pull around the bright star, white to grey to nothing.
    QRadialGradient halo(QPointF(150, 106), 100);
    halo.setColorAt(0.0, QColor(255, 255, 255));
    halo.setColorAt(0.25, QColor(160, 160, 160));
    halo.setColorAt(1.0, QColor(64, 64, 64, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(150, 106), 100, 100);

    // Drawn before the stars, so a star lying on an axis covers it.
    p.setPen(QPen(QColor(128, 0, 0), 8));
    p.drawLine(QPointF(128, 8), QPointF(128, 248));
    p.drawLine(QPointF(8, 128), QPointF(248, 128));

    p.setPen(Qt::NoPen);
    const struct
    {
        QPointF centro;
        double radio;
        QColor color;
    } estrellas[] = {
        {{150, 106}, 22, QColor(255, 255, 255)},
        {{64, 186}, 15, QColor(255, 255, 0)},
        {{196, 200}, 13, QColor(0, 255, 255)},
        {{72, 70}, 11, QColor(255, 0, 0)},
    };
    // Filled circles with no outline, in array order, so a later star would cover an earlier one
    // where they meet.
    for (const auto &e : estrellas) {
        p.setBrush(e.color);
        p.drawEllipse(e.centro, e.radio, e.radio);
    }
    return img;
}
