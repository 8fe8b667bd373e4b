// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a table file: stars that read back to themselves, or one
// line that says what is wrong and where.
#include "Comprobaciones.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano)
{
    comprobarTabla(std::string_view(reinterpret_cast<const char *>(datos), tamano));
    return 0;
}
