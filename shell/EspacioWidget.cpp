// SPDX-License-Identifier: GPL-3.0-or-later
#include "EspacioWidget.h"

#include "Conversiones.h"
#include "Superficie.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kLineasPorBanda = 64;
}

EspacioWidget::EspacioWidget(Superficie &superficie, QWidget *parent)
    : QWidget(parent), m_superficie(superficie)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Superficie::kAnchoPixels, Superficie::kAltoPixels);
    m_superficie.fijarAlRefrescar([this] { repaint(); });
    setMouseTracking(true); // for the readout; nothing is drawn while moving
    setFocusPolicy(Qt::TabFocus);
}

QPoint EspacioWidget::pixelDe(const QMouseEvent *event)
{
    return QPoint(int(std::floor(event->position().x())), int(std::floor(event->position().y())));
}

QPointF EspacioWidget::mundoEnPixel(QPoint pixel) const
{
    const Escala &e = m_superficie.escala();
    return QPointF(e.mundoX(pixel.x()), e.mundoY(pixel.y()));
}

void EspacioWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    // In bands of a few dozen lines: a taller copy is split by the toolkit
    // over its thread pool, whose wake-up costs more than the copy itself.
    const QImage imagen = imagenQt(m_superficie.Image());
    for (int y = r.top(); y <= r.bottom(); y += kLineasPorBanda) {
        const QRect banda(r.left(), y, r.width(), std::min(kLineasPorBanda, r.bottom() + 1 - y));
        p.drawImage(banda, imagen, banda);
    }

    // The marker lies above the image and never enters it.
    const Escala &e = m_superficie.escala();
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const LineaMarcador &l : m_superficie.lineas()) {
        if (!l.visible)
            continue;
        auto punto = [&e](float x, float y) {
            // Keep far-away ends within what the painter can take.
            const double px = std::clamp(e.pixelXf(x), -1e6, 1e6);
            const double py = std::clamp(e.pixelYf(y), -1e6, 1e6);
            return QPointF(std::floor(px) + 0.5, std::floor(py) + 0.5);
        };
        p.drawLine(punto(l.X1, l.Y1), punto(l.X2, l.Y2));
    }

    // The keyboard's cursor: a small cross, its middle pixel left clear.
    if (m_cursor.activo()) {
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(QColor(255, 255, 255), 1));
        const int c = m_cursor.columna(), f = m_cursor.fila();
        p.drawLine(QPointF(c - 6 + 0.5, f + 0.5), QPointF(c - 2 + 0.5, f + 0.5));
        p.drawLine(QPointF(c + 2 + 0.5, f + 0.5), QPointF(c + 6 + 0.5, f + 0.5));
        p.drawLine(QPointF(c + 0.5, f - 6 + 0.5), QPointF(c + 0.5, f - 2 + 0.5));
        p.drawLine(QPointF(c + 0.5, f + 2 + 0.5), QPointF(c + 0.5, f + 6 + 0.5));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    // The focus mark lies above everything, like the marker, and only on
    // the screen.
    if (m_marcaFoco && hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255), 1, Qt::DotLine));
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void EspacioWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_lectura)
        return;
    const QPoint pixel = pixelDe(event);
    if (!rect().contains(pixel))
        return;
    const QPointF w = mundoEnPixel(pixel);
    QToolTip::showText(event->globalPosition().toPoint(), aQt(m_lectura(float(w.x()), float(w.y()))), this, QRect());
}

void EspacioWidget::leaveEvent(QEvent *)
{
    QToolTip::hideText();
}

void EspacioWidget::activarCursor(bool activo)
{
    if (m_cursor.activo() == activo)
        return;
    m_cursor.fijarActivo(activo);
    if (activo)
        m_marcaFoco = true; // only the keyboard switches it on
    else
        QToolTip::hideText();
    update();
    emit cursorActivado(activo);
}

void EspacioWidget::moverCursor(int dx, int dy, bool largo)
{
    activarCursor(true);
    m_cursor.mover(dx, dy, largo);
    update();
    if (!m_lectura)
        return;
    mostrarLecturaCursor();
    emit lecturaCursor(m_textoCursor);
}

void EspacioWidget::mostrarLecturaCursor()
{
    const QPoint pixel(m_cursor.columna(), m_cursor.fila());
    const QPointF w = mundoEnPixel(pixel);
    m_textoCursor = aQt(m_lectura(float(w.x()), float(w.y())));
    QToolTip::showText(mapToGlobal(pixel + QPoint(8, 8)), m_textoCursor, this, QRect());
}

void EspacioWidget::keyReleaseEvent(QKeyEvent *event)
{
    // The toolkit hides a tool tip when a key is let go: the cursor's
    // readout stays in view while the cursor is on.
    if (m_cursor.activo() && m_lectura && !event->isAutoRepeat())
        QToolTip::showText(mapToGlobal(QPoint(m_cursor.columna(), m_cursor.fila()) + QPoint(8, 8)), m_textoCursor,
                           this, QRect());
    QWidget::keyReleaseEvent(event);
}

void EspacioWidget::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods & Qt::ShiftModifier) {
        const bool largo = mods & Qt::ControlModifier;
        switch (event->key()) {
        case Qt::Key_Left:
            return moverCursor(-1, 0, largo);
        case Qt::Key_Right:
            return moverCursor(1, 0, largo);
        case Qt::Key_Up:
            return moverCursor(0, -1, largo);
        case Qt::Key_Down:
            return moverCursor(0, 1, largo);
        default:
            break;
        }
    }
    if (event->key() == Qt::Key_L && mods == Qt::NoModifier) {
        activarCursor(!m_cursor.activo());
        if (m_cursor.activo())
            moverCursor(0, 0, false);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Plus:
        emit pideZoomAlCentro();
        break;
    case Qt::Key_Left:
        emit desplazar(-1, 0);
        break;
    case Qt::Key_Right:
        emit desplazar(1, 0);
        break;
    case Qt::Key_Up:
        emit desplazar(0, 1);
        break;
    case Qt::Key_Down:
        emit desplazar(0, -1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_marcaFoco) {
        m_marcaFoco = true;
        update();
    }
}

void EspacioWidget::focusInEvent(QFocusEvent *event)
{
    // Reached by the keyboard, the surface shows it; the focus it gets when
    // the window opens is not shown, so the window opens as it always has.
    const Qt::FocusReason r = event->reason();
    m_marcaFoco = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    update();
}

void EspacioWidget::focusOutEvent(QFocusEvent *)
{
    m_marcaFoco = false;
    activarCursor(false);
    update();
}

void EspacioWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF w = mundoEnPixel(pixelDe(event));
    emit MouseDown(event->button(), event->modifiers(), float(w.x()), float(w.y()));
}

void EspacioWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF w = mundoEnPixel(pixelDe(event));
    emit MouseUp(event->button(), event->modifiers(), float(w.x()), float(w.y()));
}
