// SPDX-License-Identifier: GPL-3.0-or-later
#include "Idioma.h"

#include <algorithm>
#include <cctype>

// Spanish comes first, and it is also the fallback elsewhere in this file. Every language the
// functions below return is spelled exactly as one of these entries.
const std::vector<std::string> &idiomas()
{
    static const std::vector<std::string> kIdiomas = {"es", "en", "pt_BR", "fr", "ca"};
    return kIdiomas;
}

std::optional<std::string> idiomaLlamado(std::string_view nombre)
{
    // "pt_BR.UTF-8@euro": the language, then the region.
    nombre = nombre.substr(0, std::min(nombre.find('.'), nombre.find('@')));
    std::string lengua(nombre.substr(0, std::min(nombre.find('_'), nombre.find('-'))));
    // The cast to unsigned char keeps `tolower` defined for bytes above 127.
    std::transform(lengua.begin(), lengua.end(), lengua.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Portuguese of any region reads Brazil's catalogue better than Spanish.
    if (lengua == "pt")
        return "pt_BR";
    // `lengua` never holds '_', so "pt_BR" cannot match here. That is why "pt" is handled above.
    for (const std::string &i : idiomas())
        if (i == lengua)
            return i;
    return std::nullopt;
}

std::string idiomaDelEntorno(const std::function<std::string(const char *)> &entorno)
{
    std::string local;
    // Only the first non-empty variable of the three is used. An empty LC_ALL falls through to
    // LC_MESSAGES.
    for (const char *v : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (local = entorno(v); !local.empty())
            break;
    const std::string base = local.substr(0, local.find('.'));
    // "C.UTF-8" has base "C" and gives Spanish at once, without reading LANGUAGE.
    if (local.empty() || base == "C" || base == "POSIX")
        return "es";
    std::vector<std::string> candidatos;
    const std::string lista = entorno("LANGUAGE");
    // The `<=` takes the piece after the last ':'. Empty pieces are skipped: "fr::en" gives "fr"
    // and "en", and an empty LANGUAGE gives nothing.
    for (std::size_t i = 0; i <= lista.size();) {
        const std::size_t fin = std::min(lista.find(':', i), lista.size());
        if (fin > i)
            candidatos.push_back(lista.substr(i, fin - i));
        i = fin + 1;
    }
    // The locale is tried after every LANGUAGE entry, so LANGUAGE="fr" with LANG=en_US gives "fr".
    candidatos.push_back(local);
    for (const std::string &c : candidatos)
        if (const auto i = idiomaLlamado(c))
            return *i;
    return "es";
}

std::optional<std::string> idiomaEnArgumentos(const std::vector<std::string> &argumentos)
{
    // Index 0 is skipped as the program's own name.
    for (std::size_t i = 1; i < argumentos.size(); ++i) {
        const std::string &a = argumentos[i];
        if (a == "--")
            break;
        for (const char *nombre : {"--idioma", "-idioma"}) {
            const std::string n(nombre);
            // "--idioma" given last falls through and the search goes on to the end.
            if (a == n && i + 1 < argumentos.size())
                return argumentos[i + 1];
            // "--idioma=fr" gives "fr", and "--idioma=" gives an empty string. The value is
            // returned as written, not checked against `idiomas()`.
            if (a.compare(0, n.size() + 1, n + "=") == 0)
                return a.substr(n.size() + 1);
        }
    }
    return std::nullopt;
}
