// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuardadoSeguro.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<std::size_t> g_falloTras;
int g_codigoFallo = 0;

int escribirTodo(int fd, const QByteArray &datos)
{
    const char *p = datos.constData();
    std::size_t resto = std::size_t(datos.size());
    std::size_t escritos = 0;
    while (resto > 0) {
        std::size_t trozo = resto;
        if (g_falloTras) {
            if (escritos >= *g_falloTras)
                return g_codigoFallo;
            trozo = std::min(trozo, *g_falloTras - escritos);
        }
        const ssize_t n = ::write(fd, p, trozo);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        resto -= std::size_t(n);
        escritos += std::size_t(n);
    }
    return 0;
}

int cerrar(int fd, int error)
{
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Truncates and writes the file the name leads to.
int escribirEnSitio(const QByteArray &nombre, const QByteArray &datos, bool crear)
{
    const int fd = ::open(nombre.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | (crear ? O_CREAT : 0), 0666);
    if (fd < 0)
        return errno;
    return cerrar(fd, escribirTodo(fd, datos));
}

QByteArray carpetaDe(const QByteArray &nombre)
{
    const qsizetype barra = nombre.lastIndexOf('/');
    if (barra < 0)
        return QByteArray();
    return nombre.left(barra + 1);
}

// Writes the content to a new temporary file beside `nombre`, with the
// permission bits of the file it will replace; on failure nothing is left.
int escribirTemporal(const QByteArray &nombre, const QByteArray &datos, const struct stat *previo,
                     QByteArray &temporal)
{
    std::random_device azar;
    int fd = -1;
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        temporal = carpetaDe(nombre) + '.' + nombre.mid(carpetaDe(nombre).size()) + '.'
                   + QByteArray::number(azar(), 36);
        fd = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return errno;
    int error = escribirTodo(fd, datos);
    if (error == 0 && previo)
        ::fchmod(fd, previo->st_mode & 07777); // the replaced file's permission bits
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    error = cerrar(fd, error);
    if (error != 0)
        ::unlink(temporal.constData());
    return error;
}

} // namespace

void simularFalloEscritura(std::optional<std::size_t> trasBytes, int codigo)
{
    g_falloTras = trasBytes;
    g_codigoFallo = codigo;
}

int escribirArchivoSeguro(const QByteArray &nombre, const QByteArray &datos)
{
    struct stat previo;
    bool existe = ::lstat(nombre.constData(), &previo) == 0;
    if (existe && S_ISLNK(previo.st_mode))
        return escribirEnSitio(nombre, datos, true);
    if (existe && S_ISDIR(previo.st_mode))
        return EISDIR;
    if (existe && S_ISREG(previo.st_mode) && previo.st_nlink > 1)
        return escribirEnSitio(nombre, datos, false);
    if (!existe && errno != ENOENT)
        return errno;

    QByteArray temporal;
    const int error = escribirTemporal(nombre, datos, existe ? &previo : nullptr, temporal);
    if (error == 0) {
        if (::rename(temporal.constData(), nombre.constData()) == 0)
            return 0;
        const int fallo = errno;
        ::unlink(temporal.constData());
        return fallo;
    }
    // The folder takes no new file: write the old one in place if it may be.
    if (existe && (error == EACCES || error == EPERM || error == EROFS) && S_ISREG(previo.st_mode)
        && ::access(nombre.constData(), W_OK) == 0)
        return escribirEnSitio(nombre, datos, false);
    return error;
}

EscrituraConjunta::~EscrituraConjunta()
{
    for (const Pendiente &p : m_pendientes)
        ::unlink(p.temporal.constData());
}

int EscrituraConjunta::preparar(const QByteArray &nombre, const QByteArray &datos)
{
    struct stat previo;
    const bool existe = ::stat(nombre.constData(), &previo) == 0;
    if (existe && S_ISDIR(previo.st_mode))
        return EISDIR;
    QByteArray temporal;
    const int error = escribirTemporal(nombre, datos, existe ? &previo : nullptr, temporal);
    if (error == 0)
        m_pendientes.push_back({nombre, temporal});
    return error;
}

int EscrituraConjunta::confirmar()
{
    int error = 0;
    while (!m_pendientes.empty() && error == 0) {
        const Pendiente p = m_pendientes.front();
        if (::rename(p.temporal.constData(), p.nombre.constData()) != 0)
            error = errno;
        else
            m_pendientes.erase(m_pendientes.begin());
    }
    return error;
}

QString motivoError(int codigo, bool leyendo)
{
    if (leyendo && codigo == ENOENT)
        return QStringLiteral("el fichero no existe");
    if (leyendo && (codigo == EACCES || codigo == EPERM))
        return QStringLiteral("no hay permiso para leer el fichero");
    switch (codigo) {
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso para escribir en la carpeta o en el archivo");
    case EROFS:
        return QStringLiteral("la carpeta está en un medio de solo lectura");
    case EISDIR:
        return QStringLiteral("hay una carpeta con ese nombre");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("el disco está lleno");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la carpeta no existe o ha sido borrada");
    default:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(codigo));
}
