// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palabras.h"

#include "Cita.h"
#include "Estrella.h"
#include "NumeroC.h"
#include "Paleta.h"
#include "TablaEstrellas.h"

#include <cmath>
#include <cstdlib>

namespace Palabras {

namespace {

const char *const kMenos = "\u2212";

// Trailing zeros of a decimal part (and a bare point) left out.
std::string sinCerosFinales(std::string t)
{
    if (t.find('.') == std::string::npos)
        return t;
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == '.')
        t.pop_back();
    return t;
}

// A C-locale number text read aloud: comma for point, a true minus sign.
std::string hablado(const std::string &t)
{
    std::string r;
    for (char c : t) {
        if (c == '.')
            r += ',';
        else if (c == '-')
            r += kMenos;
        else
            r += c;
    }
    return r == kMenos + std::string("0") ? "0" : r;
}

std::string superindice(int n)
{
    static const char *const kCifras[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string r = n < 0 ? "⁻" : "";
    for (char c : std::to_string(std::abs(n)))
        r += kCifras[c - '0'];
    return r;
}

std::string soles(double masa)
{
    const double s = masa / kMasaSolar;
    const int decimales = s >= 10 ? 0 : s >= 1 ? 1 : 2;
    const std::string t = hablado(sinCerosFinales(textoFijo(s, decimales)));
    return t + (t == "1" ? " sol" : " soles");
}

std::string posicion(const Estrella &e)
{
    return "x " + numero(float(e.posicionX)) + ", y " + numero(float(e.posicionY));
}

std::string lugar(float x, float y)
{
    return "x " + numero(x) + ", y " + numero(y);
}

} // namespace

std::string numero(double v)
{
    if (std::isnan(v))
        return "sin valor";
    if (std::isinf(v))
        return v > 0 ? "infinito" : std::string(kMenos) + "infinito";
    const double a = std::fabs(v);
    if (a == 0)
        return "0";
    if (a >= 1e7 || a < 1e-3) {
        // "8.53e+30": the digits before the exponent, then the power of ten.
        const std::string t = textoCientifico(v, 2);
        const std::size_t e = t.find('e');
        return hablado(sinCerosFinales(t.substr(0, e))) + " × 10" + superindice(std::atoi(t.c_str() + e + 1));
    }
    const int decimales = std::max(0, 5 - int(std::floor(std::log10(a))));
    return hablado(sinCerosFinales(textoFijo(v, decimales)));
}

std::string estrella(const Estrella &e, int n)
{
    return "Estrella " + std::to_string(n) + ": " + posicion(e) + ", masa " + numero(e.masa) + " kg (" +
           soles(e.masa) + "), color " + nombreColor(ColorPaleta(e.color));
}

std::string panel(const TablaEstrellas &estrellas, int n)
{
    const Estrella &e = estrellas[n];
    return "Posición X: " + numero(float(e.posicionX)) + "; Y: " + numero(float(e.posicionY)) + "; Masa: " +
           numero(e.masa) + " kg (" + soles(e.masa) + "); Color: " + nombreColor(ColorPaleta(e.color)) +
           "; Velocidad: " + numero(e.velocidad) + "; Nº: " + std::to_string(n);
}

std::string panelVacio()
{
    return "Ninguna estrella mostrada todavía";
}

std::string estrellaMarcada(int n)
{
    return "Estrella " + std::to_string(n) + " marcada en el espacio";
}

std::string estrellaMasiva(const Estrella &e, int n)
{
    return "La más masiva: " + estrella(e, n);
}

std::string campoNuevo(int estrellas, std::optional<std::uint64_t> semilla, std::string_view nombreTabla)
{
    const std::string cuantas = std::to_string(estrellas) + (estrellas == 1 ? " estrella" : " estrellas");
    if (semilla)
        return "Campo nuevo: " + cuantas + ", semilla " + std::to_string(*semilla);
    return "Campo de la tabla " + citar(nombreTabla) + ": " + cuantas;
}

std::string mapaDibujado(const Herramienta::ExtremosMapa &x, const TablaEstrellas &estrellas)
{
    if (!x.hay)
        return "Mapa gravitatorio dibujado: sin estrellas no hay atracción";
    auto junto = [&](float px, float py) {
        const int k = estrellaMasCercana(estrellas, px, py);
        return k < 0 ? std::string() : ", cerca de la estrella " + std::to_string(k);
    };
    return "Mapa gravitatorio dibujado. Atracción más fuerte en " + lugar(x.xMayor, x.yMayor) + " (intensidad " +
           numero(x.sumaMayor) + ")" + junto(x.xMayor, x.yMayor) + "; más débil en " + lugar(x.xMenor, x.yMenor) +
           " (intensidad " + numero(x.sumaMenor) + ")" + junto(x.xMenor, x.yMenor);
}

std::string camposDibujados(const Herramienta::ResumenCampos &r)
{
    if (r.mayor < 0)
        return "Campos dibujados: sin estrellas no hay regiones";
    const std::string cuantas = r.estrellas == 1 ? "1 región" : std::to_string(r.estrellas) + " regiones";
    const double parte = r.puntos > 0 ? 100.0 * r.puntosMayor / r.puntos : 0;
    return "Campos dibujados: " + cuantas + "; la mayor, de la estrella " + std::to_string(r.mayor) + ", cubre el " +
           numero(std::round(parte)) + " % del espacio";
}

std::string vista(const Escala &e)
{
    return "x de " + numero(e.left()) + " a " + numero(e.right()) + ", y de " + numero(e.bottom()) + " a " +
           numero(e.top());
}

std::string vistaNueva(CambioVista cambio, const Escala &e)
{
    const char *que = cambio == CambioVista::Ampliada   ? "Vista ampliada: "
                      : cambio == CambioVista::Anterior ? "Vista anterior: "
                                                        : "Vista desplazada: ";
    return que + vista(e);
}

std::string guardado(std::string_view queGuardado, std::string_view ruta)
{
    return std::string(queGuardado) + " en " + citar(ruta, 200);
}

std::string descargada(bool tabla, std::string_view nombre)
{
    return std::string(tabla ? "Tabla" : "Fotografía") + " descargada como " + citar(nombre);
}

std::string copiado()
{
    return "Dibujo copiado";
}

std::string cursor(bool activo)
{
    return activo ? "Cursor de teclado en el espacio: Mayúsculas y flechas lo mueven, con Control de diez en diez"
                  : "Cursor de teclado retirado";
}

std::string juntos(std::string_view a, std::string_view b)
{
    if (a.empty() || b.empty())
        return std::string(a.empty() ? b : a);
    return std::string(a) + ". " + std::string(b);
}

int estrellaMasCercana(const TablaEstrellas &estrellas, float x, float y)
{
    int mejor = -1;
    double menor = 0;
    for (int k = 0; k < estrellas.cuenta(); ++k) {
        if (!estrellas.ocupada(k))
            continue;
        const double dx = double(float(estrellas[k].posicionX)) - x, dy = double(float(estrellas[k].posicionY)) - y;
        const double d = dx * dx + dy * dy;
        if (mejor < 0 || d < menor)
            mejor = k, menor = d;
    }
    return mejor;
}

} // namespace Palabras
