// SPDX-License-Identifier: GPL-3.0-or-later
#include "VentanaAyuda.h"

#include "ManAHtml.h"
#include "TraduccionesQt.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The manual, built in from data/velmora.1 (Spanish) and data/velmora.en.1
// (English, for every other language the program speaks).
QString manualEnHtml()
{
    // The manual is read from the built-in resources each time the text is composed. Spanish uses
    // velmora.1 and every other language uses the English page. If the resource cannot be opened,
    // the manual is empty, and the current-field line and the version section still show.
    QFile man(idiomaCargado() == "es" ? QStringLiteral(":/velmora.1") : QStringLiteral(":/velmora.en.1"));
    if (!man.open(QIODevice::ReadOnly))
        return {};
    return QString::fromStdString(htmlDeMan(man.readAll().toStdString()));
}

} // namespace

// The text browser fills the dialog with no margins. The dialog is not modal, so the main window
// stays usable while it is open.
VentanaAyuda::VentanaAyuda(QWidget *parent) : QDialog(parent), m_texto(new QTextBrowser(this))
{
    setWindowTitle(tr("Ayuda de Velmora 2"));
    setModal(false);
    resize(640, 560);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_texto);
    m_texto->setAccessibleName(tr("Ayuda"));
    // Clicking a link does not open it outside the window.
    m_texto->setOpenExternalLinks(false);
    componer();
}

void VentanaAyuda::fijarCampoActual(const QString &texto)
{
    m_campoActual = texto;
    // The whole text is built again, so the field line and the manual always change together.
    componer();
}

void VentanaAyuda::componer()
{
    // The field text is escaped because it is placed in HTML. The version heading carries the
    // anchor "version", which irAVersion scrolls to.
    m_texto->setHtml(tr("<p><b>Campo actual:</b> %1</p>").arg(m_campoActual.toHtmlEscaped()) + manualEnHtml() +
                     tr("<h2><a name=\"version\"></a>VERSIÓN Y LICENCIA</h2>"
                        "<p>Velmora %1. Programa libre: se puede usar, estudiar, compartir y modificar según la "
                        "Licencia Pública General de GNU, versión 3 o posterior. Se distribuye sin ninguna "
                        "garantía.</p>")
                         .arg(QStringLiteral(VELMORA_VERSION)));
}

void VentanaAyuda::irAVersion()
{
    m_texto->scrollToAnchor(QStringLiteral("version"));
}

QString VentanaAyuda::texto() const
{
    // The text as shown, without markup.
    return m_texto->toPlainText();
}
