// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <random>

// Where a star takes its random values from: one uniform single-precision
// value in [0, 1) per draw. Tests hand the stars fixed draws through it.
class FuenteAleatoria
{
public:
    virtual ~FuenteAleatoria() = default;
    virtual float sacar() = 0;
};

// The program's generator, seeded anew from the clock at every load.
class Aleatorio : public FuenteAleatoria
{
public:
    Aleatorio();
    // Seeds from the clock, with a seed of 0 to 4294967295 (as the command
    // line takes one, so that the field can be made again); a generator given
    // a fixed base (for replaying a test run) seeds with base, base + 1, ...
    // instead.
    void sembrarDelReloj();
    void usarSemillaFija(std::optional<std::uint64_t> base) { m_base = base; }
    void sembrar(std::uint64_t semilla);
    // The seed of the last sembrar.
    std::uint64_t semilla() const { return m_semilla; }
    // 24 random bits scaled by 2^-24: every value is exact in single
    // precision and below 1.
    float sacar() override;

private:
    std::mt19937_64 m_motor;
    std::optional<std::uint64_t> m_base;
    std::uint64_t m_semilla = 0;
};
