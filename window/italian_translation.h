#pragma once

class QCoreApplication;

// Installs Qt's own Italian translation (qtbase_it, from Qt's translations
// folder) in application, whatever the user's locale: the whole interface
// is Italian, so the standard menus of the text fields (Annulla, Taglia,
// Copia, Incolla, ...) are too. Gives false, and changes nothing, when the
// translation is not installed (Debian's qt6-translations-l10n): the
// menus then stay in English.
bool InstallItalianTranslation(QCoreApplication& application);

// Makes Qt write dates and times as Italian does (the file dialogs'
// "Data di modifica"), whatever the desktop's language: Qt takes them from
// LC_TIME, read once, so this must come before the application is made.
// Leaves a set LC_ALL alone, which rules every category.
void UseItalianDates();

// Sets Italian as the default locale of every widget made afterwards: the
// file dialogs' types of file ("Documento JSON").
void UseItalianLocale();
