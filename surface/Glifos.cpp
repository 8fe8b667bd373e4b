// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlifosEjes.h"

const Glifo *buscarGlifo(std::string_view texto, std::string_view cara, double puntos)
{
    // Only the table's face and size have masks, and an empty face counts as that face; any other
    // face or size gives nullptr.
    if (!(cara.empty() || cara == kCaraGlifos) || puntos != kPuntosGlifos)
        return nullptr;
    for (std::size_t i = 0; i < kCuantosGlifos; ++i)
        if (kGlifosEjes[i].texto == texto)
            return &kGlifosEjes[i];
    return nullptr;
}
