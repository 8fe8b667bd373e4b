// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

// Writes a whole file so that a failure never leaves it half-written where
// that can be avoided. The new content goes to a temporary file beside the
// target, which then takes the target's name (and its permission bits), so
// an earlier file stays byte-identical until the new one is complete.
// Written in place instead, through the name, when:
//  - the target is a symbolic link: its target file receives the content;
//  - the target has other hard links: they all see the new content;
//  - the folder refuses a new file but the target itself may be written.
// In place, a failure half-way leaves the file cut short.
//
// The name is used as bytes, relative names relative to the working folder,
// so a folder whose name is not valid UTF-8 does not matter.
//
// Returns 0 when the file is written, otherwise the system's error code.
int escribirArchivoSeguro(const QByteArray &nombre, const QByteArray &datos);

// Several files that appear together or not at all, as far as a file system
// allows: each is first written whole to a temporary file beside it, and only
// when every one is complete do they take their names (by rename, which
// replaces a file or link of that name). Whatever was not confirmed is
// removed when the object goes.
class EscrituraConjunta
{
public:
    EscrituraConjunta() = default;
    EscrituraConjunta(const EscrituraConjunta &) = delete;
    EscrituraConjunta &operator=(const EscrituraConjunta &) = delete;
    ~EscrituraConjunta();

    // Writes one file's content to its temporary file: 0 or the error code.
    int preparar(const QByteArray &nombre, const QByteArray &datos);
    // Gives every prepared file its name: 0 or the first error code.
    int confirmar();

private:
    struct Pendiente
    {
        QByteArray nombre, temporal;
    };
    std::vector<Pendiente> m_pendientes;
};

// Tests make the writing fail after this many bytes, with this error code.
void simularFalloEscritura(std::optional<std::size_t> trasBytes, int codigo);

// The reason for a failure, in Spanish: the program's own words for the
// common cases (no permission, a folder in the way, a full disk, a missing
// or deleted folder), the system's text otherwise.
// Reading (leyendo), a missing name is a missing file.
QString motivoError(int codigo, bool leyendo = false);
