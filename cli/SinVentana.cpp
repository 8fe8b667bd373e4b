// SPDX-License-Identifier: GPL-3.0-or-later
#include "SinVentana.h"

#include "Aleatorio.h"
#include "ArchivoTabla.h"
#include "Cita.h"
#include "DibujarCampos.h"
#include "Ejemplos.h"
#include "ErrorEjecucion.h"
#include "GuardadoSeguro.h"
#include "Herramienta.h"
#include "LecturaAcotada.h"
#include "MapaGravitatorio.h"
#include "MensajeError.h"
#include "MotivoError.h"
#include "Opciones.h"
#include "Png.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "Traduccion.h"
#include "Valores.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace {

// Every message is one line on stderr, prefixed with the program's name.
void decir(const std::string &frase)
{
    std::fputs(("velmora: " + frase + '\n').c_str(), stderr);
}

// The format follows the extension, in any case: "Mapa.PNG" gives PNG; any other extension, none,
// or "-" gives BMP.
std::string dibujo(const Superficie &s, const std::string &nombre)
{
    const auto punto = nombre.rfind('.');
    std::string ext = punto == std::string::npos ? std::string() : nombre.substr(punto + 1);
    for (char &c : ext)
        c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return ext == "png" ? codificarPng(s.Image()) : s.bmp();
}

std::string nombreTabla(const std::string &nombre)
{
    return nombre == "-" ? traducir("Opciones", "la entrada estándar") : citar(nombre, 120);
}

} // namespace

bool prepararCampoInicial(const Opciones &o, CampoInicial &inicial, std::string &error)
{
    // Reset first so nothing from an earlier call stays; the star count and seed pass through,
    // absent when not given.
    inicial = CampoInicial();
    inicial.estrellas = o.estrellas;
    inicial.semilla = o.semilla;
    // A shipped example wins over --tabla: when both are given, the table file is not read.
    if (!o.ejemplo.empty()) {
        // The shipped tables are read as any other (and tested to read).
        const Ejemplo *ejemplo = buscarEjemplo(o.ejemplo);
        std::vector<DatosEstrella> datos;
        ErrorTabla e;
        // An unknown example name and an unreadable one give the same message.
        if (!ejemplo || !leerTabla(ejemplo->tabla, datos, e)) {
            error = formato(traducir("Opciones", "el ejemplo %1 no se pudo leer"), {citar(o.ejemplo)});
            return false;
        }
        inicial.tabla = std::move(datos);
        inicial.nombreTabla = o.ejemplo;
        return true;
    }
    // No table asked for: the description keeps no table, and that is success.
    if (o.tabla.empty())
        return true;
    std::string texto;
    // A nonzero code is a read failure; the too-large case adds the limit to the sentence.
    if (const int codigo = leerArchivoAcotado(o.tabla, kTamanoMaximoTabla, texto)) {
        error = formato(traducir("Opciones", "no se pudo leer la tabla %1: %2"),
                        {nombreTabla(o.tabla), motivoError(codigo, true)});
        if (codigo == kDemasiadoGrande)
            error += formato(traducir("Opciones", " (una tabla tiene como mucho %1)"), {kTextoTamanoMaximoTabla});
        return false;
    }
    std::vector<DatosEstrella> datos;
    ErrorTabla e;
    if (!leerTabla(texto, datos, e)) {
        // The source comes first, then a comma when the error carries a line or column, else a
        // colon.
        const std::string quien = o.tabla == "-" ? traducir("Opciones", "entrada estándar") : limpio(o.tabla, 120);
        error = quien + (e.linea > 0 || !e.columna.empty() ? ", " : ": ") + textoErrorTabla(e);
        return false;
    }
    inicial.tabla = std::move(datos);
    inicial.nombreTabla = o.tabla;
    return true;
}

int ejecutarSinVentana(const Opciones &o, const CampoInicial &inicial)
{
    // Run-time and allocation errors both end in status 1 with one line; other exceptions pass
    // through.
    try {
        Superficie campo;
        TablaEstrellas estrellas;
        Aleatorio azar;
        std::vector<std::string> lista;
        // The seed CargarCampo returns is written with the stars into the exported table.
        const std::optional<std::uint64_t> semilla = Herramienta::CargarCampo(campo, estrellas, azar, inicial, lista);

        // Every file is made in memory first: a run-time error writes none.
        std::vector<std::pair<std::string, std::string>> salidas;
        if (!o.exportarTabla.empty())
            salidas.emplace_back(o.exportarTabla, escribirTabla(estrellas, semilla));
        if (!o.imagen.empty())
            salidas.emplace_back(o.imagen, dibujo(campo, o.imagen));
        // One counter is shared by both analyses below.
        IndicadorMudo progreso; // nobody watches a run without a window
        std::int32_t contador = 0;
        if (!o.mapa.empty()) {
            // Each analysis draws on its own copy, so the plain image and the other analysis see
            // the unaltered field.
            Superficie mapa = campo;
            Herramienta::MapaGravitatorio(mapa, estrellas, contador, progreso);
            salidas.emplace_back(o.mapa, dibujo(mapa, o.mapa));
        }
        if (!o.campos.empty()) {
            Superficie campos = campo;
            Herramienta::DibujarCampos(campos, estrellas, contador, progreso);
            salidas.emplace_back(o.campos, dibujo(campos, o.campos));
        }

        // The same extension rule as dibujo: ".npy" in any case gives NumPy data, anything else
        // CSV, "-" included.
        auto npy = [](const std::string &nombre) {
            const auto punto = nombre.rfind('.');
            std::string ext = punto == std::string::npos ? std::string() : nombre.substr(punto + 1);
            for (char &c : ext)
                c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
            return ext == "npy";
        };
        if (!o.valoresMapa.empty()) {
            const ValoresMapa v = valoresMapa(estrellas);
            salidas.emplace_back(o.valoresMapa, npy(o.valoresMapa) ? npyValores(v) : csvValores(v));
        }
        if (!o.valoresCampos.empty()) {
            const ValoresCampos v = valoresCampos(estrellas);
            salidas.emplace_back(o.valoresCampos, npy(o.valoresCampos) ? npyValores(v) : csvValores(v));
        }

        // Two phases: every output is prepared first, and only then are all confirmed; a failing
        // preparation returns 1 before any confirmation.
        EscrituraConjunta escritura;
        for (const auto &[nombre, datos] : salidas)
            if (const int codigo = escritura.preparar(nombre, datos)) {
                decir(formato(traducir("Opciones", "no se pudo escribir %1: %2"), {citar(nombre, 120), motivoError(codigo)}));
                return 1;
            }
        std::string fallido;
        // confirmar reports the name that failed; "-" is worded as the standard output.
        if (const int codigo = escritura.confirmar(&fallido)) {
            decir(fallido == "-" ? formato(traducir("Opciones", "no se pudo escribir en la salida estándar: %1"),
                                           {motivoError(codigo)})
                                 : formato(traducir("Opciones", "no se pudo escribir %1: %2"),
                                           {citar(fallido, 120), motivoError(codigo)}));
            return 1;
        }
        // 0 only when every output was prepared and confirmed.
        return 0;
    } catch (const ErrorEjecucion &e) {
        decir(formato(traducir("Opciones", "error en tiempo de ejecución: %1"), {mensajeError(e.tipo())}));
    } catch (const std::bad_alloc &) {
        decir(formato(traducir("Opciones", "error en tiempo de ejecución: %1"), {motivoError(ENOMEM)}));
    }
    return 1;
}
