// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The engine's words in the user's language. Each text is written in Spanish
// where it is used, as traducir(context, text), which the toolkit's catalogue
// tools take for a call of their own translate (they are told so), so the
// catalogues list every text of the engine beside the window's. The face
// that shows the words installs the lookup; without one, or where a
// catalogue lacks a text, the Spanish stands.
using Traductor = std::function<std::string(const char *contexto, const char *texto)>;
void fijarTraductor(Traductor traductor);
std::string traducir(const char *contexto, const char *texto);
// Goes up each time a lookup is installed: a text kept translated is good
// while it stays the same.
unsigned versionTraductor();

// A text to be translated later where it is looked up: marks it for the
// catalogue tools (as their QT_TRANSLATE_NOOP) and leaves it as it is.
#define PARA_TRADUCIR(contexto, texto) texto

// A text with %1 to %9 put in, as the toolkit's arg() does (a translation
// may move them): formato("línea %1, columna %2", {"3", "«x»"}).
std::string formato(std::string_view plantilla, std::initializer_list<std::string_view> valores);
