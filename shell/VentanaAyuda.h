// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: what the field on show is (and how to make it again),
// then the manual as it is installed (what each control does, the keys,
// the table format, the command line), and the version and licence. It
// stays open beside the main window.
class VentanaAyuda : public QDialog
{
    Q_OBJECT

public:
    explicit VentanaAyuda(QWidget *parent = nullptr);

    // "Campo actual: ..." at the top.
    void fijarCampoActual(const QString &texto);
    // Shows the version and licence (the end of the text).
    void irAVersion();
    QString texto() const;

private:
    void componer();

    QTextBrowser *m_texto;
    QString m_campoActual;
};
