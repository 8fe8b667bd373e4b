#pragma once

#include <QWidget>

class Superficie;

// Shows the drawing surface's persistent image and, above it, the visible
// marker lines; reports presses and releases of any mouse button with the
// pointer's position in the surface's current world coordinates.
class EspacioWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EspacioWidget(Superficie &superficie, QWidget *parent = nullptr);
    Superficie &superficie() const { return m_superficie; }

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Superficie &m_superficie;
};
