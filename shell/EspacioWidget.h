// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CursorTeclado.h"

#include <QWidget>
#include <functional>
#include <string>

class Superficie;

// Shows the drawing surface's persistent image and, above it, the visible
// marker lines; reports presses and releases of any mouse button with the
// pointer's position in the surface's current world coordinates. While the
// pointer is over it, a tool tip reads out the field at the pointer. Focused,
// it takes the zoom keys: Enter or + zooms at the centre, the arrows move the
// view (Escape, going back, is the window's); and it has a cursor for the
// keyboard: L switches it on and off (Shift and an arrow switch it on too),
// Shift and the arrows move it one cell, with Ctrl ten, and the readout at
// its pixel is shown and told as a pointer's would be. The cursor is drawn
// over the image on screen only, never into it.
class EspacioWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EspacioWidget(Superficie &superficie, QWidget *parent = nullptr);
    Superficie &superficie() const { return m_superficie; }

    // The text the tool tip shows for a world point; none, no tool tip.
    void fijarLectura(std::function<std::string(float x, float y)> lectura) { m_lectura = std::move(lectura); }
    // The world point at the centre of a pixel, as a press there reports it.
    QPointF mundoEnPixel(QPoint pixel) const;
    const CursorTeclado &cursor() const { return m_cursor; }

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void pideZoomAlCentro(); // Enter or + on the surface
    void desplazar(int dx, int dy); // +1 right / up on the screen
    void cursorActivado(bool activo);
    void lecturaCursor(const QString &texto); // the readout where the cursor now is

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The pixel under the pointer (pixels counted from the top-left corner).
    static QPoint pixelDe(const QMouseEvent *event);
    void activarCursor(bool activo);
    void moverCursor(int dx, int dy, bool largo);
    void mostrarLecturaCursor();

    Superficie &m_superficie;
    std::function<std::string(float, float)> m_lectura;
    bool m_marcaFoco = false; // shown once the keyboard brought or used the focus
    CursorTeclado m_cursor;
    QString m_textoCursor; // its readout, as last told
};
