#pragma once

#include <QString>
#include <stdexcept>

// A run-time error of the program: overflow, division by zero, an index out
// of its table, a refused call. The window's handlers catch it, stop the
// handler's work and tell the user; the program stays usable.
class ErrorEjecucion : public std::runtime_error
{
public:
    enum Tipo {
        Desbordamiento,
        DivisionPorCero,
        OperacionNoValida,
        SubindiceFueraDeIntervalo,
        LlamadaNoValida,
    };

    explicit ErrorEjecucion(Tipo tipo);

    Tipo tipo() const { return m_tipo; }
    // The message shown to the user, in Spanish.
    QString mensaje() const;

private:
    Tipo m_tipo;
};

// The arithmetic status of a value just rounded to single precision: an
// invalid operation (NaN) or an overflow (infinity) is a run-time error.
void comprobarSingle(float v);
