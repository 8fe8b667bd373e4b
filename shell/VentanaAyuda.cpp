// SPDX-License-Identifier: GPL-3.0-or-later
#include "VentanaAyuda.h"

#include "ManAHtml.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The manual, built in from data/velmora.1.
QString manualEnHtml()
{
    QFile man(QStringLiteral(":/velmora.1"));
    if (!man.open(QIODevice::ReadOnly))
        return {};
    return QString::fromStdString(htmlDeMan(man.readAll().toStdString()));
}

} // namespace

VentanaAyuda::VentanaAyuda(QWidget *parent) : QDialog(parent), m_texto(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Ayuda de Velmora 2"));
    setModal(false);
    resize(640, 560);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_texto);
    m_texto->setAccessibleName(QStringLiteral("Ayuda"));
    m_texto->setOpenExternalLinks(false);
    componer();
}

void VentanaAyuda::fijarCampoActual(const QString &texto)
{
    m_campoActual = texto;
    componer();
}

void VentanaAyuda::componer()
{
    m_texto->setHtml(QStringLiteral("<p><b>Campo actual:</b> %1</p>").arg(m_campoActual.toHtmlEscaped()) +
                     manualEnHtml() +
                     QStringLiteral("<h2><a name=\"version\"></a>VERSIÓN Y LICENCIA</h2>"
                                    "<p>Velmora " VELMORA_VERSION ". Programa libre: se puede usar, estudiar, "
                                    "compartir y modificar según la Licencia Pública General de GNU, versión 3 o "
                                    "posterior. Se distribuye sin ninguna garantía.</p>"));
}

void VentanaAyuda::irAVersion()
{
    m_texto->scrollToAnchor(QStringLiteral("version"));
}

QString VentanaAyuda::texto() const
{
    return m_texto->toPlainText();
}
