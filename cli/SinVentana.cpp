// SPDX-License-Identifier: GPL-3.0-or-later
#include "SinVentana.h"

#include "Aleatorio.h"
#include "ArchivoTabla.h"
#include "DibujarCampos.h"
#include "ErrorEjecucion.h"
#include "GuardadoSeguro.h"
#include "Herramienta.h"
#include "MapaGravitatorio.h"
#include "MensajeError.h"
#include "Opciones.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void decir(const QString &frase)
{
    std::fputs(qPrintable(QStringLiteral("velmora: ") + frase + QLatin1Char('\n')), stderr);
}

// The whole file by its bytes; errno on failure.
int leerArchivo(const QString &nombre, QByteArray &datos)
{
    const int fd = ::open(QFile::encodeName(nombre).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (n == 0)
            break;
        datos.append(buf, qsizetype(n));
    }
    ::close(fd);
    return 0;
}

QByteArray dibujo(const Superficie &s, const QString &nombre)
{
    return s.codificar(QFileInfo(nombre).suffix().toLower() == QLatin1String("png") ? "PNG" : "BMP");
}

} // namespace

bool prepararCampoInicial(const Opciones &o, CampoInicial &inicial, QString &error)
{
    inicial = CampoInicial();
    inicial.estrellas = o.estrellas;
    inicial.semilla = o.semilla;
    if (o.tabla.isEmpty())
        return true;
    QByteArray texto;
    if (const int codigo = leerArchivo(o.tabla, texto)) {
        error = QStringLiteral("no se pudo leer la tabla «%1»: %2").arg(o.tabla, motivoError(codigo, true));
        return false;
    }
    std::vector<DatosEstrella> datos;
    ErrorTabla e;
    if (!leerTabla(texto, datos, e)) {
        error = e.linea > 0 ? QStringLiteral("%1, línea %2: %3").arg(o.tabla).arg(e.linea).arg(e.motivo)
                            : QStringLiteral("%1: %2").arg(o.tabla, e.motivo);
        return false;
    }
    inicial.tabla = std::move(datos);
    return true;
}

int ejecutarSinVentana(const Opciones &o, const CampoInicial &inicial)
{
    try {
        Superficie campo;
        TablaEstrellas estrellas;
        Aleatorio azar;
        QStringList lista;
        Herramienta::CargarCampo(campo, estrellas, azar, inicial, lista);

        // Every file is made in memory first: a run-time error writes none.
        std::vector<std::pair<QString, QByteArray>> salidas;
        if (!o.exportarTabla.isEmpty())
            salidas.emplace_back(o.exportarTabla, escribirTabla(estrellas));
        if (!o.imagen.isEmpty())
            salidas.emplace_back(o.imagen, dibujo(campo, o.imagen));
        IndicadorMudo progreso; // nobody watches a run without a window
        std::int32_t contador = 0;
        if (!o.mapa.isEmpty()) {
            Superficie mapa = campo;
            Herramienta::MapaGravitatorio(mapa, estrellas, contador, progreso);
            salidas.emplace_back(o.mapa, dibujo(mapa, o.mapa));
        }
        if (!o.campos.isEmpty()) {
            Superficie campos = campo;
            Herramienta::DibujarCampos(campos, estrellas, contador, progreso);
            salidas.emplace_back(o.campos, dibujo(campos, o.campos));
        }

        EscrituraConjunta escritura;
        for (const auto &[nombre, datos] : salidas)
            if (const int codigo = escritura.preparar(QFile::encodeName(nombre), datos)) {
                decir(QStringLiteral("no se pudo escribir «%1»: %2").arg(nombre, motivoError(codigo)));
                return 1;
            }
        if (const int codigo = escritura.confirmar()) {
            decir(QStringLiteral("no se pudieron escribir los ficheros: %1").arg(motivoError(codigo)));
            return 1;
        }
        return 0;
    } catch (const ErrorEjecucion &e) {
        decir(QStringLiteral("error en tiempo de ejecución: %1").arg(mensajeError(e.tipo())));
    } catch (const std::bad_alloc &) {
        decir(QStringLiteral("error en tiempo de ejecución: memoria insuficiente"));
    }
    return 1;
}
