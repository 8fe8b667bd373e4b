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

    // A temporary file of a fresh name beside the target.
    std::random_device azar;
    QByteArray temporal;
    int fd = -1;
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        temporal = carpetaDe(nombre) + '.' + nombre.mid(carpetaDe(nombre).size()) + '.'
                   + QByteArray::number(azar(), 36);
        fd = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        // The folder takes no new file: write the old one in place if it may be.
        if (existe && (error == EACCES || error == EPERM || error == EROFS) && S_ISREG(previo.st_mode)
            && ::access(nombre.constData(), W_OK) == 0)
            return escribirEnSitio(nombre, datos, false);
        return error;
    }
    int error = escribirTodo(fd, datos);
    if (error == 0 && existe)
        ::fchmod(fd, previo.st_mode & 07777); // the replaced file's permission bits
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    error = cerrar(fd, error);
    if (error == 0 && ::rename(temporal.constData(), nombre.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporal.constData());
    return error;
}

QString motivoError(int codigo)
{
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
