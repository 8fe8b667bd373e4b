// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A value from outside (an argument, a file name, a cell of a table) as a
// message quotes it: between « and », valid UTF-8 whatever the bytes were,
// on one line and short. Control characters, the line and paragraph
// separators and bytes that are not UTF-8 are written as escapes (\n, \t,
// \u2028, \xNN); after `maximo` characters the rest is left out and "…"
// follows.
std::string citar(std::string_view valor, std::size_t maximo = 40);
// The same without the marks, for a file name that begins a message.
std::string limpio(std::string_view valor, std::size_t maximo = 40);
