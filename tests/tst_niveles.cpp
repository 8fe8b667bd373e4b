// SPDX-License-Identifier: GPL-3.0-or-later
// The map's grey levels at the bounds of its sums, in the lanes: one by one
// as the plain steps give them, and where whole vectors take their level
// without the steps.
#include "ErrorEjecucion.h"
#include "FijosLanes.h"
#include "Grises.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace Herramienta;

class TstNiveles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { usarObjetivoVector(0); }

    // The levels at both bounds of a sum, in the lanes, are those of
    // nivelGrisSinError one by one (with bounds of one, nivelGris's, or -1
    // where it raises an error), at every instruction set: scales narrow and
    // wide, sums from the bottom of the scale to where the singles overflow,
    // and the sums on either side of every change of level.
    void nivelesDeCotasComoUnoAUno()
    {
        const std::vector<EscalaNiveles> escalas = escalasNiveles(60, 17);
        for (const EscalaNiveles &e : escalas)
            for (float s : e.sumas) {
                int esperado = -1;
                try {
                    esperado = std::min<int>(nivelGris(s, e.maximo, e.minimo), 255);
                } catch (const ErrorEjecucion &) {
                }
                QCOMPARE(nivelDeCotas(s, 1, 1, e.maximo, e.minimo), esperado);
            }
        for (const ObjetivoVector &o : objetivosVector()) {
            if (!o.disponible)
                continue;
            QVERIFY(usarObjetivoVector(o.id));
            for (const EscalaNiveles &e : escalas)
                for (const auto &[abajo, arriba] : cotasNiveles()) {
                    std::vector<std::int16_t> niveles(e.sumas.size(), 999);
                    campo::nivelesDeCotas(e.sumas.data(), int(e.sumas.size()), campo::escalaCotas(abajo, arriba, e.maximo, e.minimo),
                                          niveles.data());
                    for (std::size_t i = 0; i < niveles.size(); ++i)
                        QVERIFY2(niveles[i] == nivelDeCotas(e.sumas[i], abajo, arriba, e.maximo, e.minimo),
                                 qPrintable(QString("%1: %2 against %3, %4").arg(o.nombre.c_str())
                                                .arg(double(e.sumas[i]), 0, 'g', 9).arg(double(e.maximo), 0, 'g', 9)
                                                .arg(double(e.minimo), 0, 'g', 9)));
                }
            usarObjetivoVector(0);
        }
    }

    // Where a whole vector of sums is white, or 0, at both bounds the lanes
    // take the level without the steps: the sums that close each such run
    // (EscalaCotas) are the plain steps' own, and a vector of them, of their
    // neighbours outside, or of both mixed, gives the levels one by one.
    void nivelesDeCotasEnVectoresEnteros()
    {
        const std::vector<EscalaNiveles> escalas = escalasNiveles(60, 23);
        int blancas = 0, negras = 0;
        for (const EscalaNiveles &e : escalas)
            for (const auto &[abajo, arriba] : cotasNiveles()) {
                const campo::EscalaCotas escala = campo::escalaCotas(abajo, arriba, e.maximo, e.minimo);
                auto nivel = [&](float s) { return nivelDeCotas(s, abajo, arriba, e.maximo, e.minimo); };
                const float arribaInf = std::numeric_limits<float>::infinity();
                std::vector<float> bordes;
                if (!std::isnan(escala.blancoHasta)) {
                    ++blancas;
                    QCOMPARE(nivel(escala.blancoDesde), 255);
                    QCOMPARE(nivel(escala.blancoHasta), 255);
                    QVERIFY(nivel(std::nextafter(escala.blancoHasta, arribaInf)) != 255);
                    bordes.insert(bordes.end(), {escala.blancoDesde, std::nextafter(escala.blancoDesde, 0.0f),
                                                 escala.blancoHasta, std::nextafter(escala.blancoHasta, arribaInf)});
                }
                if (!std::isnan(escala.negroDesde)) {
                    ++negras;
                    QCOMPARE(nivel(escala.negroDesde), 0);
                    QCOMPARE(nivel(escala.negroHasta), 0);
                    QVERIFY(nivel(std::nextafter(escala.negroDesde, 0.0f)) != 0);
                    QVERIFY(nivel(std::nextafter(escala.negroHasta, arribaInf)) != 0);
                    bordes.insert(bordes.end(), {escala.negroDesde, std::nextafter(escala.negroDesde, 0.0f),
                                                 escala.negroHasta, std::nextafter(escala.negroHasta, arribaInf)});
                }
                // Each value alone in runs of 64, then every pair side by side.
                std::vector<float> sumas;
                for (float b : bordes)
                    sumas.insert(sumas.end(), 64, b);
                for (float b : bordes)
                    for (float c : bordes)
                        for (int k = 0; k < 16; ++k)
                            sumas.push_back(k % 2 ? b : c);
                for (const ObjetivoVector &o : objetivosVector()) {
                    if (!o.disponible)
                        continue;
                    QVERIFY(usarObjetivoVector(o.id));
                    std::vector<std::int16_t> niveles(sumas.size(), 999);
                    campo::nivelesDeCotas(sumas.data(), int(sumas.size()), escala, niveles.data());
                    for (std::size_t i = 0; i < sumas.size(); ++i)
                        QVERIFY2(niveles[i] == nivel(sumas[i]),
                                 qPrintable(QString("%1: %2 against %3, %4").arg(o.nombre.c_str())
                                                .arg(double(sumas[i]), 0, 'g', 9).arg(double(e.maximo), 0, 'g', 9)
                                                .arg(double(e.minimo), 0, 'g', 9)));
                }
                usarObjetivoVector(0);
            }
        // Most scales have both runs.
        QVERIFY(blancas > int(escalas.size()));
        QVERIFY(negras > int(escalas.size()));
    }
};

QTEST_MAIN(TstNiveles)
#include "tst_niveles.moc"
