// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

// The locales a careful user starts the program under: Spanish (most users),
// Turkish (its dotless i trips case rules) and German (decimal comma). A
// machine that lacks one gets it compiled here with localedef into a folder
// of the test's own, found through LOCPATH.
class LocalesDePrueba
{
public:
    static inline const char *const kNombres[] = {"C", "es_ES.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8"};

    // Makes every locale of kNombres usable by setlocale; false if one
    // could not be had (localedef or its sources missing).
    bool preparar()
    {
        bool faltan = false;
        for (const char *n : kNombres)
            faltan = faltan || !existe(n);
        if (!faltan)
            return true;
        if (!m_dir.isValid())
            return false;
        for (const char *n : kNombres) {
            const QString nombre = QString::fromLatin1(n);
            if (nombre == QLatin1String("C"))
                continue;
            const QString base = nombre.section(QLatin1Char('.'), 0, 0);
            QProcess p;
            p.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), base, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     m_dir.filePath(nombre)});
            p.waitForFinished(60000);
        }
        qputenv("LOCPATH", QFile::encodeName(m_dir.path()));
        for (const char *n : kNombres)
            if (!existe(n))
                return false;
        return true;
    }

    QString locpath() const { return m_dir.path(); }

private:
    static bool existe(const char *nombre)
    {
        const std::string antes = std::setlocale(LC_ALL, nullptr);
        const bool ok = std::setlocale(LC_ALL, nombre) != nullptr;
        std::setlocale(LC_ALL, antes.c_str());
        return ok;
    }

    QTemporaryDir m_dir;
};
