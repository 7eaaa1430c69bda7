#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// Qt's own file dialog (where the desktop offers none of its own) guesses
// its columns' widths and cuts "Dimensione" and "Data di modifica": each
// column of its list as wide as its title and its entries, the names
// taking the rest.
void FitFileDialogColumns(QFileDialog& dialog);

// The path to save to, asked with the file's suggested name and the
// filter; empty when the user gives up.
QString AskWhereToSave(QWidget* parent, const QString& title, const QString& name, const QString& filter);

// The file to open, asked with the filter; empty when the user gives up.
QString AskWhatToOpen(QWidget* parent, const QString& title, const QString& filter);
