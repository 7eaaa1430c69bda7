/*
 * Asks the user for one path through a modal file dialog. Each of the two questions sets up a
 * dialog of its own and hands it to Ask, which fits the columns, runs it and reduces the outcome
 * to a string.
 */
#include "window/file_dialogs.h"

#include <QFileDialog>
#include <QHeaderView>

void FitFileDialogColumns(QFileDialog& dialog)
{
    for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        // Otherwise the last section would claim the spare width meant for section 0.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // After the call for all sections, which would overwrite it.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

namespace {

QString Ask(QFileDialog& dialog)
{
    FitFileDialogColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString AskWhereToSave(QWidget* parent, const QString& title, const QString& name, const QString& filter)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(name);
    return Ask(dialog);
}

QString AskWhatToOpen(QWidget* parent, const QString& title, const QString& filter)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog);
}
