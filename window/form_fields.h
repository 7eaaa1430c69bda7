#pragma once

#include <QString>

class QFormLayout;
class QLineEdit;
class QWidget;

// The labelled rows the companion windows are made of.

// Adds field under its label: the caption is also the field's accessible
// name, the hint its tooltip and accessible description.
void AddLabelledField(QFormLayout& form, const QString& caption, QWidget* field, const QString& hint);

// Adds a read-only line edit without a frame, which costs more to paint
// than the text, and gives it.
QLineEdit* AddOutputField(QFormLayout& form, const QString& caption, const QString& hint);

// Sets a line edit's text only when it changes (setting it lays the field
// out again even when nothing changed), showing a long text's start.
void SetFieldText(QLineEdit& field, const QString& text);
