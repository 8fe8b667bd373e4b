// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Runs calcular(i) for every i in 0..cuantos-1 over all cores, each i once,
// and alListo(i) on the caller's thread for i = 0, 1, 2, ... in order, each
// as soon as piece i is done, while the later pieces are still being
// computed; returns when all are reported. The caller's thread computes too
// when it has nothing to report. An exception thrown by a piece of work (out
// of memory, a run-time error) or by alListo stops the rest and is thrown
// again here, on the caller's thread, once every helper has stopped; a
// helper thread that cannot be started is the run-time error HiloNoIniciado.
// Never ends the program. The helpers are started once and kept for the
// next runs (a run started while another has them, from one of its reports
// or on another thread, computes alone); without threads (the browser's
// build) the caller computes everything.
void enParaleloEnOrden(int cuantos, const std::function<void(int)> &calcular,
                       const std::function<void(int)> &alListo);

// Whether this build can start threads (the browser's may have none).
bool hayHilos();

// A run is near (the caller has some work of its own first): the helpers
// already started get ready for it. Changes nothing else.
void avisarAyudantes();

namespace pruebas {
// Tests make the next runs fail as a machine short of resources would.
enum class FalloHilos { Ninguno, NoArranca, SinMemoria };
void simularFalloHilos(FalloHilos fallo);
} // namespace pruebas
