/*
 * Makes Qt's own texts, dates and default locale Italian, each through a separate call.
 */
#include "window/italian_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

bool InstallItalianTranslation(QCoreApplication& application)
{
    // Owned by the application, which keeps using it until it ends.
    auto* translator = new QTranslator(&application);
    if (!translator->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Already a child of the application, it would otherwise stay until the program ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void UseItalianDates()
{
    const char* all = std::getenv("LC_ALL");
    // An empty LC_ALL counts as unset; the final 1 replaces an LC_TIME already there.
    if (all == nullptr || *all == '\0')
        setenv("LC_TIME", "it_IT.UTF-8", 1);
}

void UseItalianLocale()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}
