// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inspeccion.h"

#include "Paleta.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "TextoNumero.h"
#include "Traduccion.h"

namespace Herramienta {

void MostrarDatos(const TablaEstrellas &estrellas, std::int16_t n, PanelDatos &panel)
{
    // No range check is made here, so n must be a slot of the table.
    const Estrella &e = estrellas[n];
    // The captions as the labels show them (their spacing too), in the
    // user's language.
    panel.fijarCaption(0, traducir("Panel", "Posicion X:") + textoSingle(static_cast<float>(e.posicionX)));
    panel.fijarCaption(1, traducir("Panel", "Y :") + textoSingle(static_cast<float>(e.posicionY)));
    panel.fijarCaption(2, traducir("Panel", "Masa : ") + textoDouble(e.masa));
    panel.fijarCaption(3, traducir("Panel", "Color :"));
    // The colour label shows only its caption; the value is shown as the label's back colour,
    // taken from the palette.
    panel.fijarColorFondo(3, ColorPaleta(e.color));
    panel.fijarCaption(4, traducir("Panel", "Velocidad :") + textoDouble(e.velocidad));
    panel.fijarCaption(5, traducir("Panel", "Nº:") + textoEntero(n));
}

void MarcarEstrella(const TablaEstrellas &estrellas, std::int16_t n, Superficie &espacio)
{
    const Estrella &e = estrellas[n];
    const float x = static_cast<float>(e.posicionX);
    const float y = static_cast<float>(e.posicionY);
    auto &l = espacio.lineas();

    // Single-precision ends; the later lines take their x from the first.
    LineaMarcador &sup = l[rejillasuperior];
    // For a star at (1000, 200), the top line runs at x 1000 from y 150 to 50 and the bottom line
    // from 250 to 350. The left line runs at y 200 from x 950 to 850, and the right line from 1050
    // to 1150.
    sup.visible = true;
    sup.X1 = x;
    sup.Y1 = y - 50.0f;
    sup.X2 = sup.X1;
    sup.Y2 = sup.Y1 - 100.0f;

    LineaMarcador &iz = l[rejillalateralIz];
    iz.visible = true;
    iz.X1 = sup.X1 - 50.0f;
    iz.Y1 = y;
    iz.X2 = iz.X1 - 100.0f;
    iz.Y2 = iz.Y1;

    LineaMarcador &inf = l[rejillainf];
    inf.visible = true;
    inf.X1 = sup.X1;
    inf.Y1 = y + 50.0f;
    inf.X2 = sup.X1;
    inf.Y2 = inf.Y1 + 100.0f;

    LineaMarcador &dr = l[rejillalateralDr];
    dr.visible = true;
    dr.X1 = sup.X1 + 50.0f;
    dr.Y1 = iz.Y1;
    dr.X2 = dr.X1 + 100.0f;
    dr.Y2 = iz.Y1;
}

int IndiceMasiva(const TablaEstrellas &estrellas)
{
    // An empty table has no candidate, so -1 tells BuscarMasiva to change nothing.
    if (estrellas.cuenta() == 0)
        return -1;
    int mejor = 0;
    for (int i = 1; i <= estrellas.ultimoIndice() - 1; ++i) {
        // The comparison is strict: with masses 3, 5, 5, mejor ends at 1, because the second 5
        // does not replace the first.
        if (estrellas[i].masa > estrellas[mejor].masa)
            mejor = i;
    }
    return mejor;
}

void BuscarMasiva(const TablaEstrellas &estrellas, PanelDatos &panel, Superficie &espacio)
{
    const int mejor = IndiceMasiva(estrellas);
    if (mejor < 0)
        return;
    // The labels are filled first, then the marker lines. Both helpers read slot mejor again,
    // narrowed to their int16_t parameter.
    MostrarDatos(estrellas, std::int16_t(mejor), panel);
    MarcarEstrella(estrellas, std::int16_t(mejor), espacio);
}

} // namespace Herramienta
