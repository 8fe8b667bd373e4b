// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QCoreApplication;

// The program's words in one of the languages it speaks ("es", "en",
// "pt_BR", "fr", "ca"): its catalogue, built into the program, is looked up
// by the engine's words at once (before any toolkit object exists, for the
// command line's messages) and by the window's once the application
// installs it. Spanish, the language the program is written in, needs none.
// Returns false for a language without a catalogue (nothing changes).
bool cargarIdioma(const std::string &idioma);
std::string idiomaCargado();

// Installs, in the application, the program's catalogue (if one is loaded)
// and the toolkit's own words in that language (the buttons of message
// boxes, the text fields' menus), so that nothing the user reads is in
// another language. Returns false when the toolkit's translations are not
// installed on this system.
bool cargarTraduccionesQt(QCoreApplication &app);
