// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own files, clipboard and help, by the keys every desktop
// program has: Ctrl+O opens a table, Ctrl+S saves the field as one,
// Ctrl+Shift+S saves the drawing, Ctrl+C copies it, F1 and Shift+F1 the help.
// None of them changes the described controls or their behaviour.
#include "fmrInicial.h"

#include "ArchivoTabla.h"
#include "Conversiones.h"
#include "Cuentas.h"
#include "GuardadoSeguro.h"
#include "LecturaAcotada.h"
#include "Accesibles.h"
#include "Palabras.h"
#include "SelectorCuenta.h"
#include "VentanaAyuda.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QShortcut>

namespace {

// Messages name only the file, without its folder: "datos/campo.csv" gives "campo.csv".
QString nombreVisible(const QString &ruta)
{
    return QFileInfo(ruta).fileName();
}

} // namespace

void fmrInicial::crearAtajos()
{
    // Each shortcut is a child of the window. Qt::WindowShortcut makes it fire while any control
    // of this window has focus, not only one of them.
    auto atajo = [this](const QKeySequence &teclas, void (fmrInicial::*accion)()) {
        auto *s = new QShortcut(teclas, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, accion);
    };
    atajo(QKeySequence(Qt::CTRL | Qt::Key_O), &fmrInicial::abrirTabla);
    atajo(QKeySequence(Qt::CTRL | Qt::Key_S), &fmrInicial::guardarTabla);
    atajo(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &fmrInicial::guardarDibujo);
    atajo(QKeySequence(Qt::CTRL | Qt::Key_C), &fmrInicial::copiarDibujo);
    atajo(QKeySequence(Qt::Key_F1), &fmrInicial::mostrarAyuda);
    atajo(QKeySequence(Qt::SHIFT | Qt::Key_F1), &fmrInicial::mostrarAcercaDe);
}

QString fmrInicial::preguntarArchivo(Dialogo tipo, const QString &titulo, const QString &nombre,
                                     const QString &filtro)
{
    // When a test has set a function, the dialog is never shown. An empty path from either source
    // means the person cancelled.
    if (m_preguntaArchivo)
        return m_preguntaArchivo(tipo, titulo, nombre, filtro);
    return tipo == Dialogo::Abrir ? QFileDialog::getOpenFileName(this, titulo, nombre, filtro)
                                  : QFileDialog::getSaveFileName(this, titulo, nombre, filtro);
}

void fmrInicial::abrirTabla()
{
    const QString ruta = preguntarArchivo(Dialogo::Abrir, tr("Abrir una tabla de estrellas"), QString(),
                                          tr("Tablas de estrellas (*.csv *.txt)"));
    if (ruta.isEmpty())
        return;
    std::string bytes;
    // The read is capped at kTamanoMaximoTabla bytes, and a nonzero code is a read failure.
    // Because of the short-circuit below, leerTabla runs only on bytes that were fully read.
    const int codigo = leerArchivoAcotado(QFile::encodeName(ruta).toStdString(), kTamanoMaximoTabla, bytes);
    std::vector<DatosEstrella> datos;
    ErrorTabla e;
    if (codigo != 0 || !leerTabla(bytes, datos, e)) {
        // One message; the field on show stays.
        const QString motivo = codigo != 0 ? aQt(motivoError(codigo, true)) : aQt(textoErrorTabla(e));
        avisar(tr("No se pudo abrir la tabla «%1»: %2").arg(nombreVisible(ruta), motivo));
        return;
    }
    // As --tabla: the selector shows the table's count, and the warning
    // follows it.
    CampoInicial campo;
    campo.nombreTabla = nombreVisible(ruta).toStdString();
    // The selector and the warning are set before Form_Load, so the window looks as it does after
    // choosing that count.
    Combo1->setEditText(QString::number(datos.size()));
    lblPizarra->setVisible(conAvisoDeTardanza(std::int16_t(datos.size())));
    campo.tabla = std::move(datos);
    // Form_Load builds the field from m_inicial, as at startup. The field on show is replaced only
    // here, once the table has parsed.
    m_inicial = std::move(campo);
    Form_Load();
}

void fmrInicial::guardarTabla()
{
    const QString ruta = preguntarArchivo(Dialogo::Guardar, tr("Guardar el campo como tabla"),
                                          QStringLiteral("campo.csv"), tr("Tablas de estrellas (*.csv)"));
    if (ruta.isEmpty())
        return;
    const int codigo =
        escribirArchivoSeguro(QFile::encodeName(ruta).toStdString(), escribirTabla(estrellas, m_semilla));
    if (codigo != 0)
        avisar(tr("No se pudo guardar la tabla «%1»: %2").arg(nombreVisible(ruta), aQt(motivoError(codigo))));
    else
        anunciador->anunciar(aQt(Palabras::guardado(Palabras::Guardado::Tabla, ruta.toStdString())));
}

void fmrInicial::guardarDibujo()
{
    QString ruta = preguntarArchivo(Dialogo::Guardar, tr("Guardar el dibujo"), QStringLiteral("dibujo.png"),
                                    tr("Dibujos (*.png *.bmp)"));
    if (ruta.isEmpty())
        return;
    // A name with no extension, or another one, gets ".png" added: "dibujo" becomes "dibujo.png"
    // and "dibujo.jpg" becomes "dibujo.jpg.png". The format then follows the final suffix.
    const QString ext = QFileInfo(ruta).suffix().toLower();
    if (ext != QLatin1String("png") && ext != QLatin1String("bmp"))
        ruta += QStringLiteral(".png");
    std::string datos;
    if (QFileInfo(ruta).suffix().toLower() == QLatin1String("bmp")) {
        datos = m_superficie.bmp();
    } else {
        // 3780 dots a metre is the resolution codificarBmp uses by default, so both formats record
        // the same 96 dpi.
        QImage q = imagenQt(m_superficie.Image()).copy();
        q.setDotsPerMeterX(3780);
        q.setDotsPerMeterY(3780);
        QByteArray png;
        QBuffer b(&png);
        // The PNG is encoded into memory, so both formats reach the disk through the same
        // escribirArchivoSeguro call and report failure the same way.
        b.open(QIODevice::WriteOnly);
        q.save(&b, "PNG");
        datos = png.toStdString();
    }
    const int codigo = escribirArchivoSeguro(QFile::encodeName(ruta).toStdString(), datos);
    if (codigo != 0)
        avisar(tr("No se pudo guardar el dibujo «%1»: %2").arg(nombreVisible(ruta), aQt(motivoError(codigo))));
    else
        anunciador->anunciar(aQt(Palabras::guardado(Palabras::Guardado::Dibujo, ruta.toStdString())));
}

void fmrInicial::copiarDibujo()
{
    // The snapshot's pixels, without the cross-hair.
    QApplication::clipboard()->setImage(imagenQt(m_superficie.Image()).copy());
    anunciador->anunciar(aQt(Palabras::copiado()));
}

QString fmrInicial::campoActual() const
{
    const int n = estrellas.cuenta();
    // With a seed, the text includes the command line that makes the field again. For example,
    // seed 42 and 200 stars give "200 estrellas de la semilla 42 (… --semilla 42 --estrellas 200
    // …)".
    const QString cuantas = n == 1 ? tr("1 estrella") : tr("%1 estrellas").arg(n);
    if (m_semilla)
        return tr("%1 de la semilla %2 (velmora --semilla %2 --estrellas %3 lo vuelve a hacer)")
            .arg(cuantas)
            .arg(*m_semilla)
            .arg(n);
    return tr("%1 de la tabla «%2»").arg(cuantas, aQt(m_nombreTabla));
}

void fmrInicial::mostrarAyuda()
{
    // m_ayuda is a QPointer, so it becomes null if the help window is destroyed, and a new one is
    // made then. Otherwise the same window is reused.
    if (!m_ayuda)
        m_ayuda = new VentanaAyuda(this);
    // The field's description is refreshed at every showing, since another field may have been
    // made since the last one.
    m_ayuda->fijarCampoActual(campoActual());
    m_ayuda->show();
    // Raising and activating bring an already open help window to the front.
    m_ayuda->raise();
    m_ayuda->activateWindow();
}

void fmrInicial::mostrarAcercaDe()
{
    mostrarAyuda();
    // mostrarAyuda has just made sure m_ayuda is not null.
    m_ayuda->irAVersion();
}

VentanaAyuda *fmrInicial::ayuda() const
{
    // This is null until F1 or Shift+F1 first opens the help.
    return m_ayuda;
}
