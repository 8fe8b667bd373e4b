// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

// A run-time error of the program: overflow, division by zero, an invalid
// operation, an index out of its table, a refused call, a helper thread that
// could not start. It carries only its kind: the words the user reads are
// made where the message is shown.
class ErrorEjecucion : public std::exception
{
public:
    enum Tipo {
        Desbordamiento,
        DivisionPorCero,
        OperacionNoValida,
        SubindiceFueraDeIntervalo,
        LlamadaNoValida,
        HiloNoIniciado,
    };

    explicit ErrorEjecucion(Tipo tipo) : m_tipo(tipo) {}

    Tipo tipo() const { return m_tipo; }
    // The kind's name, for logs and test output.
    const char *what() const noexcept override;

private:
    Tipo m_tipo;
};

// The arithmetic status of a value just rounded to single precision: an
// invalid operation (NaN) or an overflow (infinity) is a run-time error.
void comprobarSingle(float v);
