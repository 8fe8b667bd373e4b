// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The languages the program speaks: Spanish, in which it is written and
// which it speaks where nothing else is asked, and the catalogues it ships.
const std::vector<std::string> &idiomas();

// The language asked for by name, as --idioma takes it: "es", "en",
// "pt_BR" (or "pt-BR", "pt"), "fr", "ca", in either case, with or without a
// region or encoding ("en_GB.UTF-8"); none if the program does not speak it.
std::optional<std::string> idiomaLlamado(std::string_view nombre);

// The desktop's language, read as gettext and every desktop program read it:
// the list in LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that
// is set; the first the program speaks wins. Under the C or POSIX locale,
// and where none matches, Spanish. `entorno` gives a variable's value, empty
// when it is not set.
std::string idiomaDelEntorno(const std::function<std::string(const char *)> &entorno);

// The value of --idioma among the arguments, if given (looked for before
// they are read, so that their errors are told in that language).
std::optional<std::string> idiomaEnArgumentos(const std::vector<std::string> &argumentos);
