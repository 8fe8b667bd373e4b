// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Installs the toolkit's own Spanish words (the buttons of message boxes,
// the text fields' menus), so that nothing the user reads is in English.
// Returns false when the translations are not installed on this system.
bool cargarTraduccionesQt(QCoreApplication &app);
