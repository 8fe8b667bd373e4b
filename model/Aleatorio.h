#pragma once

#include <cstdint>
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
    void sembrarDelReloj();
    void sembrar(std::uint64_t semilla);
    // 24 random bits scaled by 2^-24: every value is exact in single
    // precision and below 1.
    float sacar() override;

private:
    std::mt19937_64 m_motor;
};
