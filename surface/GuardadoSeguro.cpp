// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuardadoSeguro.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<std::size_t> g_falloTras;
int g_codigoFallo = 0;

int escribirTodo(int fd, std::string_view datos)
{
    const char *p = datos.data();
    std::size_t resto = datos.size();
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

// What a name that exists but is no regular file or folder is, as a code.
int tipoNoNormal(mode_t modo)
{
    if (S_ISFIFO(modo))
        return kEsTuberia;
    if (S_ISSOCK(modo))
        return kEsSocket;
    return kEsDispositivo;
}

// Opens without waiting (a pipe with no reader, a device that blocks) and
// then makes the descriptor block again, as writing expects.
int abrirSinEsperar(const std::string &nombre, int banderas, int &fd)
{
    fd = ::open(nombre.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | banderas, 0666);
    if (fd < 0)
        return errno;
    const int estado = ::fcntl(fd, F_GETFL);
    if (estado < 0 || ::fcntl(fd, F_SETFL, estado & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(fd);
        fd = -1;
        return error;
    }
    return 0;
}

// Truncates and writes the regular file the name leads to; anything else
// the name leads to by then is left alone.
int escribirEnSitio(const std::string &nombre, std::string_view datos, bool crear)
{
    int fd = -1;
    if (const int error = abrirSinEsperar(nombre, crear ? O_CREAT : 0, fd))
        return error;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return cerrar(fd, errno);
    if (!S_ISREG(st.st_mode))
        return cerrar(fd, tipoNoNormal(st.st_mode));
    if (::ftruncate(fd, 0) != 0)
        return cerrar(fd, errno);
    return cerrar(fd, escribirTodo(fd, datos));
}

std::string carpetaDe(const std::string &nombre)
{
    const auto barra = nombre.rfind('/');
    return barra == std::string::npos ? std::string() : nombre.substr(0, barra + 1);
}

std::string enBase36(unsigned long v)
{
    std::string s;
    do {
        s += "0123456789abcdefghijklmnopqrstuvwxyz"[v % 36];
        v /= 36;
    } while (v);
    return s;
}

// Writes the content to a new temporary file beside `nombre`, with the
// permission bits of the file it will replace; on failure nothing is left.
// The temporary name is the target's, hidden and with a random ending, cut
// so that it stays within the longest name a folder takes.
int escribirTemporal(const std::string &nombre, std::string_view datos, const struct stat *previo,
                     std::string &temporal)
{
    std::random_device azar;
    const std::string carpeta = carpetaDe(nombre);
    const std::string base = nombre.substr(carpeta.size());
    int fd = -1;
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        std::string final(1, '.');
        final += enBase36(azar());
        const std::size_t cabe = NAME_MAX - 1 - final.size();
        temporal = carpeta + "." + base.substr(0, cabe) + final;
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
        ::unlink(temporal.c_str());
    return error;
}

} // namespace

void simularFalloEscritura(std::optional<std::size_t> trasBytes, int codigo)
{
    g_falloTras = trasBytes;
    g_codigoFallo = codigo;
}

int escribirArchivoSeguro(const std::string &nombre, std::string_view datos)
{
    struct stat previo;
    bool existe = ::lstat(nombre.c_str(), &previo) == 0;
    if (!existe && errno != ENOENT)
        return errno;
    if (existe && S_ISLNK(previo.st_mode)) {
        struct stat destino;
        if (::stat(nombre.c_str(), &destino) == 0 && !S_ISREG(destino.st_mode))
            return S_ISDIR(destino.st_mode) ? EISDIR : tipoNoNormal(destino.st_mode);
        return escribirEnSitio(nombre, datos, true);
    }
    if (existe && S_ISDIR(previo.st_mode))
        return EISDIR;
    if (existe && !S_ISREG(previo.st_mode))
        return tipoNoNormal(previo.st_mode);
    if (existe && previo.st_nlink > 1)
        return escribirEnSitio(nombre, datos, false);

    std::string temporal;
    const int error = escribirTemporal(nombre, datos, existe ? &previo : nullptr, temporal);
    if (error == 0) {
        if (::rename(temporal.c_str(), nombre.c_str()) == 0)
            return 0;
        const int fallo = errno;
        ::unlink(temporal.c_str());
        return fallo;
    }
    // The folder takes no new file: write the old one in place if it may be.
    if (existe && (error == EACCES || error == EPERM || error == EROFS) && ::access(nombre.c_str(), W_OK) == 0)
        return escribirEnSitio(nombre, datos, false);
    return error;
}

EscrituraConjunta::~EscrituraConjunta()
{
    for (const Pendiente &p : m_pendientes) {
        if (!p.temporal.empty())
            ::unlink(p.temporal.c_str());
        if (p.fd > STDERR_FILENO)
            ::close(p.fd);
    }
}

int EscrituraConjunta::preparar(const std::string &nombre, std::string_view datos)
{
    if (nombre == "-") {
        m_pendientes.push_back({nombre, {}, STDOUT_FILENO, std::string(datos)});
        return 0;
    }
    struct stat previo;
    const bool existe = ::stat(nombre.c_str(), &previo) == 0;
    if (!existe && errno != ENOENT)
        return errno;
    if (existe && S_ISDIR(previo.st_mode))
        return EISDIR;
    if (existe && !S_ISREG(previo.st_mode)) {
        // Written in place, never replaced: a socket cannot be opened, and a
        // disk is not a place for a picture or a table.
        if (S_ISSOCK(previo.st_mode) || S_ISBLK(previo.st_mode))
            return tipoNoNormal(previo.st_mode);
        int fd = -1;
        if (const int error = abrirSinEsperar(nombre, 0, fd))
            return error == ENXIO && S_ISFIFO(previo.st_mode) ? kTuberiaSinLector : error;
        m_pendientes.push_back({nombre, {}, fd, std::string(datos)});
        return 0;
    }
    std::string temporal;
    const int error = escribirTemporal(nombre, datos, existe ? &previo : nullptr, temporal);
    if (error == 0)
        m_pendientes.push_back({nombre, temporal, -1, {}});
    return error;
}

int EscrituraConjunta::confirmar(std::string *nombreFallido)
{
    // The streams first: a pipe may fail now, and then no file has been
    // replaced yet.
    std::stable_partition(m_pendientes.begin(), m_pendientes.end(),
                          [](const Pendiente &p) { return p.temporal.empty(); });
    int error = 0;
    while (!m_pendientes.empty() && error == 0) {
        Pendiente &p = m_pendientes.front();
        if (p.temporal.empty()) {
            error = escribirTodo(p.fd, p.datos);
            if (p.fd > STDERR_FILENO)
                error = cerrar(p.fd, error);
            p.fd = -1;
        } else if (::rename(p.temporal.c_str(), p.nombre.c_str()) != 0) {
            error = errno;
        }
        if (error != 0 && nombreFallido)
            *nombreFallido = p.nombre;
        if (error == 0 || p.temporal.empty())
            m_pendientes.erase(m_pendientes.begin());
    }
    return error;
}
