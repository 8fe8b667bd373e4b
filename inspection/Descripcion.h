// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Escala.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the drawing shows, in words, for those who cannot see it: how many
// stars, the view's bounds, what is drawn, what the last analysis found and
// where the field came from. The same words in every face.
struct QueMuestra
{
    bool mapa = false, campos = false;
};
std::string descripcionEspacio(int estrellas, const Escala &vista, QueMuestra que,
                               std::optional<std::uint64_t> semilla, std::string_view nombreTabla,
                               std::string_view hallado = {});
