// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped example fields: each one reads through the table reader and
// round-trips; a name a user types finds the example of exactly that name or
// none, by itself and through --ejemplo; an example's text with bytes
// spliced in is any other table.
#include "Comprobaciones.h"
#include "Ejemplos.h"
#include "Opciones.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool comprobarEjemplos()
{
    exigir(!ejemplos().empty(), "hay ejemplos");
    for (const Ejemplo &e : ejemplos()) {
        exigir(buscarEjemplo(e.nombre) == &e, "cada ejemplo se encuentra por su nombre", e.nombre);
        exigir(unaLinea(e.descripcion), "la descripción de un ejemplo es una línea", e.descripcion);
        exigir(e.tabla.rfind("# " + std::string(e.descripcion) + '\n', 0) == 0,
               "la tabla de un ejemplo empieza con su descripción", e.nombre);
        exigir(!comprobarTabla(e.tabla).empty(), "cada ejemplo se lee", e.nombre);
    }
    return true;
}

void comprobarNombre(std::string_view nombre)
{
    const Ejemplo *e = buscarEjemplo(nombre);
    bool esta = false;
    for (const Ejemplo &otro : ejemplos())
        esta = esta || otro.nombre == nombre;
    exigir(esta == (e != nullptr) && (!e || e->nombre == nombre), "un nombre da el ejemplo de ese nombre o ninguno",
           nombre);

    Opciones o;
    std::string error;
    const bool leidas = leerOpciones({"velmora", "--ejemplo", std::string(nombre)}, o, error);
    exigir(leidas == esta, "--ejemplo acepta justo los nombres de los ejemplos", nombre);
    exigir(leidas ? o.ejemplo == nombre : unaLinea(error), "--ejemplo dice su rechazo en una línea", error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano)
{
    static const bool comprobados = comprobarEjemplos();
    (void)comprobados;
    if (tamano < 5)
        return 0;
    const std::string_view resto(reinterpret_cast<const char *>(datos) + 5, tamano - 5);
    if (datos[0] % 2 == 0) {
        // A name, as typed.
        comprobarNombre(resto);
        return 0;
    }
    // An example with its bytes from an offset on replaced by the rest.
    const auto lista = ejemplos();
    const Ejemplo &e = lista[datos[1] % lista.size()];
    const std::size_t donde = (std::size_t(datos[2]) | std::size_t(datos[3]) << 8) % (e.tabla.size() + 1);
    const std::size_t quitar = datos[4];
    std::string texto(e.tabla);
    texto.replace(donde, quitar, resto);
    comprobarTabla(texto);
    return 0;
}
