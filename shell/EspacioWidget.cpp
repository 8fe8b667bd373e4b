#include "EspacioWidget.h"

#include "Superficie.h"

#include <QMouseEvent>
#include <QPainter>

EspacioWidget::EspacioWidget(Superficie &superficie, QWidget *parent)
    : QWidget(parent), m_superficie(superficie)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Superficie::kAnchoPixels, Superficie::kAltoPixels);
    m_superficie.setAlRefrescar([this] { repaint(); });
}

void EspacioWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r, m_superficie.Image(), r);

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
}

void EspacioWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    const Escala &e = m_superficie.escala();
    emit MouseDown(event->button(), event->modifiers(), e.mundoX(std::floor(pos.x())),
                   e.mundoY(std::floor(pos.y())));
}

void EspacioWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    const Escala &e = m_superficie.escala();
    emit MouseUp(event->button(), event->modifiers(), e.mundoX(std::floor(pos.x())),
                 e.mundoY(std::floor(pos.y())));
}
