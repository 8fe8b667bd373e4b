#pragma once

#include <QLabel>

// The small clickable picture that takes the snapshot: a 16 x 16, 16-colour
// camera drawn from the program's own palette.
class IconoCamara : public QLabel
{
    Q_OBJECT

public:
    explicit IconoCamara(QWidget *parent = nullptr);
    static QImage imagen();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
