#include "window/italian_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallItalianTranslation(QCoreApplication& application)
{
    // Owned by the application, which keeps using it until it ends.
    auto* translator = new QTranslator(&application);
    if (!translator->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
