#pragma once

class QCoreApplication;

// Installs Qt's own Italian translation (qtbase_it, from Qt's translations
// folder) in application, whatever the user's locale: the whole interface
// is Italian, so the standard menus of the text fields (Annulla, Taglia,
// Copia, Incolla, ...) are too. Gives false, and changes nothing, when the
// translation is not installed (Debian's qt6-translations-l10n): the
// menus then stay in English.
bool InstallItalianTranslation(QCoreApplication& application);
