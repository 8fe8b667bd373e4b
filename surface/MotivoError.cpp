// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotivoError.h"

#include "Traduccion.h"

#include <cerrno>

std::string motivoError(int codigo, bool leyendo)
{
    // Reading has its own wording for ENOENT, EACCES and EPERM; when writing, the same codes fall
    // through to the switch below and speak of the folder instead.
    if (leyendo && codigo == ENOENT)
        return traducir("Motivos", "el fichero no existe");
    if (leyendo && (codigo == EACCES || codigo == EPERM))
        return traducir("Motivos", "no hay permiso para leer el fichero");
    // The program's own codes are negative and errno values positive, so the cases below never
    // clash.
    switch (codigo) {
    case kEsTuberia:
        return traducir("Motivos", "es una tubería con nombre, no un fichero normal");
    case kEsDispositivo:
        return traducir("Motivos", "es un dispositivo, no un fichero normal");
    case kEsSocket:
        return traducir("Motivos", "es un socket, no un fichero normal");
    case kTuberiaSinLector:
        return traducir("Motivos", "es una tubería con nombre y nadie lee de ella");
    case kDemasiadoGrande:
        return traducir("Motivos", "el fichero es demasiado grande");
    // The writing wording names both folder and file, since a save may be refused either a new
    // temporary file in the folder or the target itself.
    case EACCES:
    case EPERM:
        return traducir("Motivos", "no hay permiso para escribir en la carpeta o en el archivo");
    case EROFS:
        return traducir("Motivos", "la carpeta está en un medio de solo lectura");
    case EISDIR:
        return traducir("Motivos", "hay una carpeta con ese nombre");
    case ENOSPC:
    case EDQUOT:
        return traducir("Motivos", "el disco está lleno");
    // Only for writing, where a missing name would be created; a missing folder on the path is
    // what makes this code.
    case ENOENT:
        return traducir("Motivos", "la carpeta no existe o ha sido borrada");
    case ENOTDIR:
        return traducir("Motivos", "una parte del camino no es una carpeta");
    case ELOOP:
        return traducir("Motivos", "hay demasiados niveles de enlaces simbólicos");
    case ENAMETOOLONG:
        return traducir("Motivos", "el nombre del fichero es demasiado largo");
    case EFBIG:
        return traducir("Motivos", "el fichero pasa del tamaño que admite el sistema");
    case EIO:
        return traducir("Motivos", "error de entrada o salida en el dispositivo");
    // ENXIO also covers a named pipe opened without waiting when nobody reads it, if the caller
    // passes it on unchanged rather than as kTuberiaSinLector.
    case ENXIO:
    case ENODEV:
        return traducir("Motivos", "el dispositivo no existe o no está disponible");
    case EPIPE:
        return traducir("Motivos", "nadie lee ya de la tubería");
    case EBUSY:
    case ETXTBSY:
        return traducir("Motivos", "el fichero está ocupado");
    case EMFILE:
    case ENFILE:
        return traducir("Motivos", "hay demasiados ficheros abiertos");
    case ENOMEM:
        return traducir("Motivos", "memoria insuficiente");
    case EINVAL:
        return traducir("Motivos", "el sistema no admite esa operación en ese fichero");
    case EAGAIN:
        return traducir("Motivos", "el fichero no admite más datos por ahora");
    case EBADF:
        return traducir("Motivos", "la salida no está abierta");
    case EXDEV:
        return traducir("Motivos", "el fichero está en otro sistema de ficheros");
    default:
        break;
    }
    // Any code not listed, errno or negative, is reported by its number in place of %1, so an
    // unknown code still gives a readable line rather than an empty one.
    return formato(traducir("Motivos", "error del sistema número %1"), {std::to_string(codigo)});
}
