// SPDX-License-Identifier: GPL-3.0-or-later
#include "Superficie.h"

#include "ErrorEjecucion.h"
#include "GuardadoSeguro.h"
#include "TextoNumero.h"

#include <QFont>
#include <QPainter>
#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace {
// The face used where the program asks for an empty face name.
const char *const kCaraPorDefecto = "Liberation Sans";
}

Superficie::Superficie()
    : m_image(kAnchoPixels, kAltoPixels, QImage::Format_RGB32),
      m_escala(0, 0, kAnchoTwips, kAltoTwips, kAnchoPixels, kAltoPixels),
      m_backColor(qRgb(0, 0, 0)),
      m_foreColor(qRgb(255, 255, 255))
{
    // The snapshot is pixel for pixel: a fixed 96-dpi image.
    m_image.setDotsPerMeterX(3780);
    m_image.setDotsPerMeterY(3780);
    m_image.fill(m_backColor);
}

void Superficie::Scale(float x1, float y1, float x2, float y2)
{
    if (!(x1 != x2) || !(y1 != y2) || !std::isfinite(x1) || !std::isfinite(y1)
        || !std::isfinite(x2) || !std::isfinite(y2))
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    m_escala = Escala(x1, y1, x2, y2, kAnchoPixels, kAltoPixels);
}

void Superficie::Cls()
{
    m_image.fill(m_backColor);
    m_actualX = 0;
    m_actualY = 0;
}

void Superficie::setBackColor(QRgb c)
{
    m_backColor = c;
    Cls();
}

void Superficie::PSet(float x, float y, QRgb c)
{
    m_actualX = x;
    m_actualY = y;
    const long long col = m_escala.columna(x);
    const long long row = m_escala.fila(y);
    if (m_escala.dentro(col, row))
        reinterpret_cast<QRgb *>(m_image.scanLine(int(row)))[col] = c;
}

void Superficie::PSetRejilla(std::span<const float> xs, std::span<const float> ys, const QRgb *colores,
                             const bool *poner)
{
    if (xs.empty() || ys.empty())
        return;
    std::vector<long long> filas(ys.size()), columnas(xs.size());
    for (std::size_t r = 0; r < ys.size(); ++r)
        filas[r] = m_escala.fila(ys[r]);
    for (std::size_t c = 0; c < xs.size(); ++c)
        columnas[c] = m_escala.columna(xs[c]);
    uchar *bits = m_image.bits();
    const qsizetype porLinea = m_image.bytesPerLine();
    auto pixel = [&](std::size_t c, std::size_t r) -> QRgb * {
        return m_escala.dentro(columnas[c], filas[r]) ? reinterpret_cast<QRgb *>(bits + filas[r] * porLinea) + columnas[c]
                                                      : nullptr;
    };
    std::size_t ultimo = xs.size() * ys.size();
    // Where no two points share a pixel the order of writing does not show:
    // the image is written line by line, as it lies in memory.
    auto distintos = [](const std::vector<long long> &v) {
        return std::adjacent_find(v.begin(), v.end(), std::greater_equal<long long>()) == v.end() ||
               std::adjacent_find(v.begin(), v.end(), std::less_equal<long long>()) == v.end();
    };
    if (distintos(filas) && distintos(columnas)) {
        for (std::size_t r = 0; r < ys.size(); ++r)
            for (std::size_t c = 0, i = r; c < xs.size(); ++c, i += ys.size())
                if (!poner || poner[i])
                    if (QRgb *p = pixel(c, r))
                        *p = colores[i];
        for (std::size_t i = xs.size() * ys.size(); i-- > 0;)
            if (!poner || poner[i]) {
                ultimo = i;
                break;
            }
    } else {
        for (std::size_t c = 0, i = 0; c < xs.size(); ++c)
            for (std::size_t r = 0; r < ys.size(); ++r, ++i) {
                if (poner && !poner[i])
                    continue;
                ultimo = i;
                if (QRgb *p = pixel(c, r))
                    *p = colores[i];
            }
    }
    if (ultimo < xs.size() * ys.size()) {
        m_actualX = xs[ultimo / ys.size()];
        m_actualY = ys[ultimo % ys.size()];
    }
}

void Superficie::Print(double v)
{
    QString texto = textoDouble(v);
    if (!(v < 0))
        texto.prepend(QLatin1Char(' '));

    const long long col = m_escala.columna(m_actualX);
    const long long row = m_escala.fila(m_actualY);
    // Text starting far outside cannot reach the area.
    if (col < -1000 || col > kAnchoPixels || row < -1000 || row > kAltoPixels)
        return;

    QFont font(m_fontName.isEmpty() ? QString::fromLatin1(kCaraPorDefecto) : m_fontName);
    font.setPixelSize(std::max(1, int(std::lround(m_fontSize * 96.0 / 72.0))));
    font.setStyleStrategy(QFont::NoAntialias);
    // Fixed, not left to the desktop: the toolkit turns hinting off when the
    // screen is scaled, and the desktop's font settings may differ, but the
    // snapshot's pixels must not depend on either.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QPainter p(&m_image);
    p.setFont(font);
    p.setPen(QColor::fromRgb(m_foreColor));
    p.drawText(QRect(int(col), int(row), 1000, 1000), Qt::AlignLeft | Qt::AlignTop, texto);
}

void Superficie::Refresh()
{
    if (m_alRefrescar)
        m_alRefrescar();
}

QByteArray Superficie::codificar(const char *formato) const
{
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    if (!m_image.save(&buffer, formato))
        throw std::bad_alloc();
    return datos;
}

bool Superficie::guardarBmp(const QString &ruta, QString *error) const
{
    // The whole file is made in memory first: nothing on disk changes unless
    // it could be made.
    const QByteArray datos = bmp();
    const int codigo = escribirArchivoSeguro(QFile::encodeName(ruta).toStdString(),
                                             std::string_view(datos.constData(), std::size_t(datos.size())));
    if (codigo != 0 && error)
        *error = QString::fromStdString(motivoError(codigo));
    return codigo == 0;
}
