// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Says a sentence to a screen reader without a box on the screen: a widget
// of no size, of the notification role, that becomes showing with the
// sentence as its name, which is how AT-SPI readers (Orca) hear what a
// program says unasked. The toolkit in use has no announcement event of its
// own.
class Anunciador : public QWidget
{
    Q_OBJECT

public:
    explicit Anunciador(QWidget *parent);
    void anunciar(const QString &texto);
    QString texto() const { return m_texto; }

signals:
    void anunciado(const QString &texto);

private:
    QString m_texto;
};

// The data labels read as one group that the keyboard reaches: it covers
// them, takes no mouse event, draws nothing but a focus mark when the
// keyboard brings the focus, and is named and described for a reader.
class GrupoDatos : public QWidget
{
    Q_OBJECT

public:
    explicit GrupoDatos(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_marcaFoco = false;
};

// Gives both their roles on the accessibility bus; installed once.
void instalarAccesibles();
