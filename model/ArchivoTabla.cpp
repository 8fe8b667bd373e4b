// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivoTabla.h"

#include "Cita.h"
#include "NumeroC.h"
#include "TablaEstrellas.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr int kMaxEstrellas = 500;

// A number in the C locale, the whole field and nothing else.
bool numero(std::string_view campo, double &v)
{
    while (!campo.empty() && (campo.front() == ' ' || campo.front() == '\t'))
        campo.remove_prefix(1);
    while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t' || campo.back() == '\r'))
        campo.remove_suffix(1);
    // A plus sign may stand before the digits, and before nothing else.
    if (!campo.empty() && campo.front() == '+') {
        campo.remove_prefix(1);
        if (campo.empty() || campo.front() == '-' || campo.front() == '+')
            return false;
    }
    if (campo.empty())
        return false;
    return leerDouble(campo, v) && std::isfinite(v);
}

bool entero(double v)
{
    return std::floor(v) == v;
}

std::vector<std::string_view> partir(std::string_view linea)
{
    std::vector<std::string_view> campos;
    for (;;) {
        const auto coma = linea.find(',');
        campos.push_back(linea.substr(0, coma));
        if (coma == std::string_view::npos)
            return campos;
        linea.remove_prefix(coma + 1);
    }
}

std::string_view recortado(std::string_view s)
{
    constexpr std::string_view kBlancos = " \t\r\n\v\f";
    const auto a = s.find_first_not_of(kBlancos);
    if (a == std::string_view::npos)
        return {};
    return s.substr(a, s.find_last_not_of(kBlancos) - a + 1);
}

std::string numeroExacto(double v)
{
    return textoExacto(v); // the shortest that reads back exactly
}

} // namespace

bool leerTabla(std::string_view texto, std::vector<DatosEstrella> &estrellas, ErrorTabla &error)
{
    estrellas.clear();
    std::string_view resto = texto;
    if (resto.substr(0, 3) == "\xEF\xBB\xBF")
        resto.remove_prefix(3); // a byte-order mark
    bool cabecera = false, conVelocidad = false;
    int numeroLinea = 0;
    auto fallo = [&](const std::string &motivo) {
        error = {numeroLinea, motivo};
        estrellas.clear();
        return false;
    };
    while (!resto.empty()) {
        const auto fin = resto.find('\n');
        std::string_view linea = resto.substr(0, fin);
        resto.remove_prefix(fin == std::string_view::npos ? resto.size() : fin + 1);
        ++numeroLinea;
        if (!linea.empty() && linea.back() == '\r')
            linea.remove_suffix(1);
        if (recortado(linea).empty() || recortado(linea).front() == '#')
            continue;
        const std::vector<std::string_view> campos = partir(linea);
        if (!cabecera) {
            constexpr std::string_view kNombres[] = {"posicionX", "posicionY", "masa", "color", "velocidad"};
            bool iguales = campos.size() == 4 || campos.size() == 5;
            for (std::size_t i = 0; iguales && i < campos.size(); ++i)
                iguales = recortado(campos[i]) == kNombres[i];
            if (!iguales)
                return fallo("la cabecera debe ser \"posicionX,posicionY,masa,color\" "
                             "o \"posicionX,posicionY,masa,color,velocidad\"");
            conVelocidad = campos.size() == 5;
            cabecera = true;
            continue;
        }
        const std::size_t columnas = conVelocidad ? 5 : 4;
        if (campos.size() != columnas)
            return fallo("se esperaban " + std::to_string(columnas) + " valores separados por comas y hay "
                         + std::to_string(campos.size()));
        double v[5] = {0, 0, 0, 0, 0};
        const char *nombres[5] = {"posicionX", "posicionY", "masa", "color", "velocidad"};
        for (std::size_t i = 0; i < columnas; ++i)
            if (!numero(campos[i], v[i]))
                return fallo(citar(recortado(campos[i])) + " no es un número (" + nombres[i] + ")");
        if (!entero(v[0]) || v[0] < -3128 || v[0] > 3128)
            return fallo(std::string("posicionX debe ser un número entero de -3128 a 3128"));
        if (!entero(v[1]) || v[1] < -2528 || v[1] > 2528)
            return fallo(std::string("posicionY debe ser un número entero de -2528 a 2528"));
        if (!entero(v[2]) || v[2] < 4.975E+29 || v[2] >= 1.99E+32)
            return fallo(std::string("masa debe ser un número entero desde 4.975E+29 y menor que 1.99E+32"));
        if (!entero(v[3]) || v[3] < 0 || v[3] > 15)
            return fallo(std::string("color debe ser un número entero de 0 a 15"));
        if (!entero(v[4]) || v[4] < 0 || v[4] > 49999)
            return fallo(std::string("velocidad debe ser un número entero de 0 a 49999"));
        if (int(estrellas.size()) == kMaxEstrellas)
            return fallo("una tabla tiene como mucho " + std::to_string(kMaxEstrellas) + " estrellas");
        estrellas.push_back({v[0], v[1], v[2], std::int16_t(v[3]), v[4]});
    }
    numeroLinea = 0;
    if (!cabecera)
        return fallo(std::string("falta la cabecera \"posicionX,posicionY,masa,color\""));
    if (estrellas.empty())
        return fallo(std::string("la tabla no tiene ninguna estrella"));
    return true;
}

std::string escribirTabla(const TablaEstrellas &estrellas)
{
    std::string texto = "posicionX,posicionY,masa,color,velocidad\n";
    for (int k = 0; k <= estrellas.ultimoIndice() - 1; ++k) {
        const DatosEstrella d = estrellas[k].datos();
        texto += numeroExacto(d.posicionX) + ',' + numeroExacto(d.posicionY) + ',' + numeroExacto(d.masa) + ','
                 + std::to_string(d.color) + ',' + numeroExacto(d.velocidad) + '\n';
    }
    return texto;
}
