// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DibujarCampos.h"
#include "Escala.h"
#include "MapaGravitatorio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Estrella;
class TablaEstrellas;

// What the drawing and the panel show, in words a screen reader reads well,
// for those who cannot see them, in the user's language (written in
// Spanish). Every face takes its words from here, so the window and the
// page say the same.
namespace Palabras {

// A number as it is read aloud: the language's decimal mark (a comma in
// Spanish), a true minus sign, at most
// six significant digits, and a power of ten in words ("8,53 × 10 elevado a
// 30") for the very large and the very small.
std::string numero(double v);

// "Estrella 3: x 413, y −1250, masa 8,53 × 10 elevado a 30 kg (4,3 soles), color rojo".
std::string estrella(const Estrella &e, int n);
// The data panel read as one group: each label with its value; before any
// star is shown, that none is.
std::string panel(const TablaEstrellas &estrellas, int n);
std::string panelVacio();

// The announcements, one for each thing a sighted user sees happen.
std::string estrellaMarcada(int n);
std::string estrellaMasiva(const Estrella &e, int n);
std::string campoNuevo(int estrellas, std::optional<std::uint64_t> semilla, std::string_view nombreTabla);
std::string mapaDibujado(const Herramienta::ExtremosMapa &x, const TablaEstrellas &estrellas);
std::string camposDibujados(const Herramienta::ResumenCampos &r);
enum class CambioVista { Ampliada, Anterior, Desplazada };
std::string vistaNueva(CambioVista cambio, const Escala &vista);
std::string vista(const Escala &vista); // "x de −3127,5 a 3127,5, y de −2527,5 a 2527,5"
// A file saved and where: "Fotografía guardada en «/home/ana/Img.bmp»".
enum class Guardado { Fotografia, Tabla, Dibujo };
std::string guardado(Guardado que, std::string_view ruta);
// In the browser a file goes to the downloads: "Fotografía descargada como «Img.bmp»".
std::string descargada(bool tabla, std::string_view nombre);
std::string copiado();
std::string cursor(bool activo);
// Two sentences as one text, either of them possibly empty.
std::string juntos(std::string_view a, std::string_view b);

// The star nearest to (x, y) (the lower index on a tie); -1 without stars.
int estrellaMasCercana(const TablaEstrellas &estrellas, float x, float y);

} // namespace Palabras
