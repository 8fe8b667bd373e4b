// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the long computations move while they run: the progress bar and the
// percentage text box. The window implements it; tests record it.
class IndicadorProgreso
{
public:
    virtual ~IndicadorProgreso() = default;
    virtual void fijarMin(float v) = 0;
    virtual void fijarMax(float v) = 0;
    virtual void fijarValor(float v) = 0;
    // Repaints the text box at once, before its new text is set.
    virtual void refrescarTexto() = 0;
    virtual void fijarTexto(const std::string &texto) = 0;
    // A run of reports of the values desde, desde + 1, ..., hasta - 1, each
    // equal to the counter: Min, Max, the value, a repaint of the text box
    // and the text texto(valor). By default call by call, as Progreso makes
    // them; a display that shows only where the run ends may keep the last
    // state alone.
    virtual void informarSeguidos(float minimo, float maximo, std::int32_t desde, std::int32_t hasta,
                                  const std::function<const std::string &(std::int32_t)> &texto);
};

// A display nobody watches: runs without a window, benchmarks.
class IndicadorMudo : public IndicadorProgreso
{
public:
    void fijarMin(float) override {}
    void fijarMax(float) override {}
    void fijarValor(float) override {}
    void refrescarTexto() override {}
    void fijarTexto(const std::string &) override {}
    // Nobody reads the texts: none is made.
    void informarSeguidos(float, float, std::int32_t, std::int32_t,
                          const std::function<const std::string &(std::int32_t)> &) override
    {
    }
};

// One progress report: the bar's Min, Max and Value on every call; when the
// value equals contador, the text "Realizado: p%" with
// p = Int(valor * 100 / maximo + 1), and contador goes up by one.
// valor * 100 is 32-bit arithmetic: outside that range it is an overflow.
void Progreso(const std::int32_t &minimo, const std::int32_t &maximo, const std::int32_t &valor,
              std::int32_t &contador, IndicadorProgreso &indicador);

// Progreso for valor = desde, desde + 1, ..., hasta - 1 in turn: the same
// values, texts, counter and errors, handed to the display as one run when
// every report writes its text.
void ProgresoSeguido(const std::int32_t &minimo, const std::int32_t &maximo, std::int32_t desde,
                     std::int32_t hasta, std::int32_t &contador, IndicadorProgreso &indicador);

// The percentage text for a value and maximum.
std::string textoProgreso(std::int32_t valor, std::int32_t maximo);
