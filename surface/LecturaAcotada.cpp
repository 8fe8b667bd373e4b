// SPDX-License-Identifier: GPL-3.0-or-later
#include "LecturaAcotada.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int leerArchivoAcotado(const std::string &nombre, std::size_t limite, std::string &datos)
{
    datos.clear();
    const bool entrada = nombre == "-";
    const int fd = entrada ? STDIN_FILENO : ::open(nombre.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    int error = 0;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            break;
        }
        if (n == 0)
            break;
        // The check comes before appending, so datos never holds more than limite bytes. With
        // limite 100 and 90 bytes held, a 20-byte read fails the whole read.
        if (datos.size() + std::size_t(n) > limite) {
            error = kDemasiadoGrande;
            break;
        }
        datos.append(buf, std::size_t(n));
    }
    // Standard input stays open for the caller; only a descriptor opened here is closed.
    if (!entrada)
        ::close(fd);
    // On any failure datos is left empty, never partly filled.
    if (error != 0)
        datos.clear();
    return error;
}
