// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MotivoError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names are bytes, as the system takes them (they need not be valid UTF-8),
// relative names relative to the working folder. Every function returns 0
// on success, otherwise an errno value or a CodigoArchivo; motivoError says
// it in Spanish.

// Writes a whole file so that a failure never leaves it half-written where
// that can be avoided. The new content goes to a temporary file beside the
// target, which then takes the target's name (and its permission bits), so
// an earlier file stays byte-identical until the new one is complete.
// Written in place instead, through the name, when:
//  - the target is a symbolic link: its target file receives the content;
//  - the target has other hard links: they all see the new content;
//  - the folder refuses a new file but the target itself may be written.
// In place, a failure half-way leaves the file cut short. A target that is
// not a regular file (a pipe, a device, a socket, or a link to one) is
// refused and left alone: opening it could wait for ever.
int escribirArchivoSeguro(const std::string &nombre, std::string_view datos);

// Several outputs that appear together or not at all, as far as a file
// system allows: each regular file is first written whole to a temporary file
// beside it, and only when every one is complete do they take their names (by
// rename, which replaces a file or link of that name). What is not a regular
// file is written in place, never renamed over: "-" is the standard output;
// a device or a named pipe (or a link to one) is opened without waiting, and
// a pipe nobody reads, a block device or a socket is refused. Whatever was
// not confirmed is removed when the object goes.
class EscrituraConjunta
{
public:
    EscrituraConjunta() = default;
    EscrituraConjunta(const EscrituraConjunta &) = delete;
    EscrituraConjunta &operator=(const EscrituraConjunta &) = delete;
    ~EscrituraConjunta();

    // Writes one file's content to its temporary file, or opens the stream
    // it goes to: 0 or the error code.
    int preparar(const std::string &nombre, std::string_view datos);
    // Writes the streams, then gives every prepared file its name: 0 or the
    // first error code (with the name it met it on, if asked).
    int confirmar(std::string *nombreFallido = nullptr);

private:
    struct Pendiente
    {
        std::string nombre, temporal; // temporal empty: written to fd
        int fd = -1;
        std::string datos;
    };
    std::vector<Pendiente> m_pendientes;
};

// Tests make the writing fail after this many bytes, with this error code.
void simularFalloEscritura(std::optional<std::size_t> trasBytes, int codigo);
