// SPDX-License-Identifier: GPL-3.0-or-later
// What a table leads to: the gravitational map and the field regions, as
// pictures and as values, by the plain path and by the fast one at an
// instruction set the input picks. Both give the same bits, or the same
// run-time error; built for fuzzing, every floating-point division by zero
// and conversion out of range on the way is a fault as well.
#include "Campo.h"
#include "Comprobaciones.h"
#include "DibujarCampos.h"
#include "ErrorEjecucion.h"
#include "Herramienta.h"
#include "MapaGravitatorio.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "Valores.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// One computation's result: its bytes, or the kind of its run-time error.
struct Resultado
{
    int error = -1;
    std::string bytes;
    bool operator==(const Resultado &) const = default;
};

template <typename T>
std::string bytesDe(const std::vector<T> &v)
{
    return std::string(reinterpret_cast<const char *>(v.data()), v.size() * sizeof(T));
}

Resultado intentar(const std::function<std::string()> &calcular)
{
    try {
        return {-1, calcular()};
    } catch (const ErrorEjecucion &e) {
        return {int(e.tipo()), {}};
    }
}

// The four computations on the field as loaded, by one path.
std::vector<Resultado> calcular(const std::vector<DatosEstrella> &estrellas, Camino camino)
{
    Superficie espacio;
    TablaEstrellas tabla;
    tabla.redimensionar(int(estrellas.size()));
    std::vector<std::string> lista;
    Herramienta::Reiniciar(espacio, tabla, estrellas, lista);
    IndicadorMudo mudo;
    std::int32_t contador = 0;
    return {
        intentar([&] {
            const ValoresMapa v = valoresMapa(tabla, camino);
            return bytesDe(v.tirones) + bytesDe(v.grises);
        }),
        intentar([&] { return bytesDe(valoresCampos(tabla, camino).estrellas); }),
        intentar([&] {
            Herramienta::MapaGravitatorio(espacio, tabla, contador, mudo, camino);
            return bytesDe(espacio.Image().pixeles);
        }),
        intentar([&] {
            Herramienta::DibujarCampos(espacio, tabla, contador, mudo, camino);
            return bytesDe(espacio.Image().pixeles);
        }),
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano)
{
    const std::vector<DatosEstrella> estrellas =
        comprobarTabla(std::string_view(reinterpret_cast<const char *>(datos), tamano));
    if (estrellas.empty())
        return 0;
    const std::vector<Resultado> plano = calcular(estrellas, Camino::Plano);

    // The fast path at an instruction set this processor has, picked by the
    // input's bytes: the emulated ones run as plain arithmetic, which the
    // floating-point checks see.
    std::vector<ObjetivoVector> objetivos;
    for (const ObjetivoVector &o : objetivosVector())
        if (o.disponible)
            objetivos.push_back(o);
    std::uint32_t h = 0;
    for (std::size_t i = 0; i < tamano; ++i)
        h = h * 31 + datos[i];
    const ObjetivoVector &objetivo = objetivos[h % objetivos.size()];
    exigir(usarObjetivoVector(objetivo.id), "el procesador usa el juego que dice tener", objetivo.nombre);
    const std::vector<Resultado> rapido = calcular(estrellas, Camino::Rapido);
    usarObjetivoVector(0);

    const char *const nombres[] = {"valoresMapa", "valoresCampos", "MapaGravitatorio", "DibujarCampos"};
    for (std::size_t i = 0; i < plano.size(); ++i)
        exigir(plano[i] == rapido[i], "el camino rápido da los bits del plano",
               std::string(nombres[i]) + " con " + objetivo.nombre);
    return 0;
}
