// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraduccionesQt.h"

#include "Traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The language in force. It starts as Spanish, which uses no catalogue.
std::string g_idioma = "es";

QTranslator &catalogo()
{
    // A single translator, created on first use, serves both the engine's translation function and
    // the application.
    static QTranslator t;
    return t;
}

} // namespace

bool cargarIdioma(const std::string &idioma)
{
    if (idioma == "es") {
        g_idioma = idioma;
        // An empty translator function leaves the words as they are written.
        fijarTraductor({});
        return true;
    }
    // If the built-in catalogue does not load, g_idioma and the installed function stay as they
    // were.
    if (!catalogo().load(QStringLiteral(":/i18n/velmora_%1.qm").arg(QString::fromStdString(idioma))))
        return false;
    g_idioma = idioma;
    fijarTraductor([](const char *contexto, const char *texto) {
        return catalogo().translate(contexto, texto).toStdString();
    });
    return true;
}

std::string idiomaCargado()
{
    return g_idioma;
}

bool cargarTraduccionesQt(QCoreApplication &app)
{
    // The program's catalogue is installed only if cargarIdioma has already set a language other
    // than Spanish.
    if (g_idioma != "es")
        app.installTranslator(&catalogo());
    // The application owns this translator. If it fails to load, it is deleted, and the program's
    // catalogue stays installed.
    auto *qt = new QTranslator(&app);
    if (!qt->load(QLocale(QString::fromStdString(g_idioma)), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return app.installTranslator(qt);
}
