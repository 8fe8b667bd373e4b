// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The manual page (man(7) macros, as data/velmora.1 uses them) as HTML for
// the help window: one text serves both, so the window's help and the manual
// say the same. Sections, sub-sections, tagged paragraphs, bold and italic
// runs and the usual escapes; what else a line holds is shown as text.
std::string htmlDeMan(std::string_view roff);
