// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivoTabla.h"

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
    if (!campo.empty() && campo.front() == '+')
        campo.remove_prefix(1);
    if (campo.empty())
        return false;
    const auto r = std::from_chars(campo.data(), campo.data() + campo.size(), v);
    return r.ec == std::errc() && r.ptr == campo.data() + campo.size() && std::isfinite(v);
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

QString recortado(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size())).trimmed();
}

std::string numeroExacto(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v); // shortest that reads back exactly
    return std::string(buf, r.ptr);
}

} // namespace

bool leerTabla(const QByteArray &texto, std::vector<DatosEstrella> &estrellas, ErrorTabla &error)
{
    estrellas.clear();
    std::string_view resto(texto.constData(), std::size_t(texto.size()));
    if (resto.substr(0, 3) == "\xEF\xBB\xBF")
        resto.remove_prefix(3); // a byte-order mark
    bool cabecera = false, conVelocidad = false;
    int numeroLinea = 0;
    auto fallo = [&](const QString &motivo) {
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
        if (recortado(linea).isEmpty() || recortado(linea).startsWith(QLatin1Char('#')))
            continue;
        const std::vector<std::string_view> campos = partir(linea);
        if (!cabecera) {
            QStringList nombres;
            for (std::string_view c : campos)
                nombres << recortado(c);
            const QStringList cuatro{"posicionX", "posicionY", "masa", "color"};
            if (nombres == cuatro) {
                conVelocidad = false;
            } else if (nombres == cuatro + QStringList{"velocidad"}) {
                conVelocidad = true;
            } else {
                return fallo(QStringLiteral("la cabecera debe ser \"posicionX,posicionY,masa,color\" "
                                            "o \"posicionX,posicionY,masa,color,velocidad\""));
            }
            cabecera = true;
            continue;
        }
        const std::size_t columnas = conVelocidad ? 5 : 4;
        if (campos.size() != columnas)
            return fallo(QStringLiteral("se esperaban %1 valores separados por comas y hay %2")
                             .arg(columnas)
                             .arg(campos.size()));
        double v[5] = {0, 0, 0, 0, 0};
        const char *nombres[5] = {"posicionX", "posicionY", "masa", "color", "velocidad"};
        for (std::size_t i = 0; i < columnas; ++i)
            if (!numero(campos[i], v[i]))
                return fallo(QStringLiteral("\"%1\" no es un número (%2)")
                                 .arg(recortado(campos[i]), QLatin1String(nombres[i])));
        if (!entero(v[0]) || v[0] < -3128 || v[0] > 3128)
            return fallo(QStringLiteral("posicionX debe ser un número entero de -3128 a 3128"));
        if (!entero(v[1]) || v[1] < -2528 || v[1] > 2528)
            return fallo(QStringLiteral("posicionY debe ser un número entero de -2528 a 2528"));
        if (!entero(v[2]) || v[2] < 4.975E+29 || v[2] >= 1.99E+32)
            return fallo(QStringLiteral("masa debe ser un número entero desde 4.975E+29 y menor que 1.99E+32"));
        if (!entero(v[3]) || v[3] < 0 || v[3] > 15)
            return fallo(QStringLiteral("color debe ser un número entero de 0 a 15"));
        if (!entero(v[4]) || v[4] < 0 || v[4] > 49999)
            return fallo(QStringLiteral("velocidad debe ser un número entero de 0 a 49999"));
        if (int(estrellas.size()) == kMaxEstrellas)
            return fallo(QStringLiteral("una tabla tiene como mucho %1 estrellas").arg(kMaxEstrellas));
        estrellas.push_back({v[0], v[1], v[2], std::int16_t(v[3]), v[4]});
    }
    numeroLinea = 0;
    if (!cabecera)
        return fallo(QStringLiteral("falta la cabecera \"posicionX,posicionY,masa,color\""));
    if (estrellas.empty())
        return fallo(QStringLiteral("la tabla no tiene ninguna estrella"));
    return true;
}

QByteArray escribirTabla(const TablaEstrellas &estrellas)
{
    std::string texto = "posicionX,posicionY,masa,color,velocidad\n";
    for (int k = 0; k <= estrellas.ultimoIndice() - 1; ++k) {
        const DatosEstrella d = estrellas[k].datos();
        texto += numeroExacto(d.posicionX) + ',' + numeroExacto(d.posicionY) + ',' + numeroExacto(d.masa) + ','
                 + std::to_string(d.color) + ',' + numeroExacto(d.velocidad) + '\n';
    }
    return QByteArray::fromStdString(texto);
}
