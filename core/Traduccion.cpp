// SPDX-License-Identifier: GPL-3.0-or-later
#include "Traduccion.h"

#include <atomic>
#include <vector>

namespace {
std::atomic<unsigned> g_version{0};

Traductor &traductorInstalado()
{
    // Built on first use, so a lookup made before any install finds an empty traductor and returns
    // the text as given.
    static Traductor t;
    return t;
}
} // namespace

void fijarTraductor(Traductor traductor)
{
    traductorInstalado() = std::move(traductor);
    ++g_version;
}

unsigned versionTraductor()
{
    return g_version.load();
}

std::string traducir(const char *contexto, const char *texto)
{
    const Traductor &t = traductorInstalado();
    if (!t)
        return texto;
    std::string r = t(contexto, texto);
    // An empty answer from the lookup counts as a missing entry, so the Spanish text stands.
    return r.empty() ? std::string(texto) : r;
}

std::string formato(std::string_view plantilla, std::initializer_list<std::string_view> valores)
{
    const std::vector<std::string_view> v(valores);
    std::string r;
    r.reserve(plantilla.size() + 16);
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        if (c == '%' && i + 1 < plantilla.size() && plantilla[i + 1] >= '1' && plantilla[i + 1] <= '9') {
            // %1 takes values[0] and %9 takes values[8]. A placeholder past the list, such as %3
            // with two values, and a % not followed by 1 to 9 are copied unchanged.
            const std::size_t n = std::size_t(plantilla[i + 1] - '1');
            if (n < v.size()) {
                r += v[n];
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}
