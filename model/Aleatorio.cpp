// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aleatorio.h"

#include <chrono>

Aleatorio::Aleatorio()
{
    sembrarDelReloj();
}

void Aleatorio::sembrarDelReloj()
{
    // A fixed base seeds with its current value and then advances it, so successive loads replay
    // base, base + 1, and so on.
    if (m_base) {
        sembrar((*m_base)++);
        return;
    }
    const std::uint64_t reloj = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) ^
                                std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    // Folding the high half onto the low half and masking keeps the seed within 32 bits.
    sembrar((reloj ^ reloj >> 32) & 0xFFFFFFFFu);
}

void Aleatorio::sembrar(std::uint64_t semilla)
{
    m_semilla = semilla;
    m_motor.seed(semilla);
}

float Aleatorio::sacar()
{
    return float(m_motor() >> 40) * (1.0f / 16777216.0f);
}
