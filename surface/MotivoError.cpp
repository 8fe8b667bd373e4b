// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotivoError.h"

#include <cerrno>

std::string motivoError(int codigo, bool leyendo)
{
    if (leyendo && codigo == ENOENT)
        return "el fichero no existe";
    if (leyendo && (codigo == EACCES || codigo == EPERM))
        return "no hay permiso para leer el fichero";
    switch (codigo) {
    case kEsTuberia:
        return "es una tubería con nombre, no un fichero normal";
    case kEsDispositivo:
        return "es un dispositivo, no un fichero normal";
    case kEsSocket:
        return "es un socket, no un fichero normal";
    case kTuberiaSinLector:
        return "es una tubería con nombre y nadie lee de ella";
    case kDemasiadoGrande:
        return "el fichero es demasiado grande";
    case EACCES:
    case EPERM:
        return "no hay permiso para escribir en la carpeta o en el archivo";
    case EROFS:
        return "la carpeta está en un medio de solo lectura";
    case EISDIR:
        return "hay una carpeta con ese nombre";
    case ENOSPC:
    case EDQUOT:
        return "el disco está lleno";
    case ENOENT:
        return "la carpeta no existe o ha sido borrada";
    case ENOTDIR:
        return "una parte del camino no es una carpeta";
    case ELOOP:
        return "hay demasiados niveles de enlaces simbólicos";
    case ENAMETOOLONG:
        return "el nombre del fichero es demasiado largo";
    case EFBIG:
        return "el fichero pasa del tamaño que admite el sistema";
    case EIO:
        return "error de entrada o salida en el dispositivo";
    case ENXIO:
    case ENODEV:
        return "el dispositivo no existe o no está disponible";
    case EPIPE:
        return "nadie lee ya de la tubería";
    case EBUSY:
    case ETXTBSY:
        return "el fichero está ocupado";
    case EMFILE:
    case ENFILE:
        return "hay demasiados ficheros abiertos";
    case ENOMEM:
        return "memoria insuficiente";
    case EINVAL:
        return "el sistema no admite esa operación en ese fichero";
    case EAGAIN:
        return "el fichero no admite más datos por ahora";
    case EBADF:
        return "la salida no está abierta";
    case EXDEV:
        return "el fichero está en otro sistema de ficheros";
    default:
        break;
    }
    return "error del sistema número " + std::to_string(codigo);
}
