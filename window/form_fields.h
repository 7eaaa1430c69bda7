#pragma once

#include <QString>
#include <string_view>

#include "presentation/field.h"

class QFormLayout;
class QLineEdit;
class QWidget;

// The labelled rows the companion windows are made of.

// Adds field under its label: the caption is also the field's accessible
// name, the hint its tooltip and accessible description.
void AddLabelledField(QFormLayout& form, const QString& caption, QWidget* field, const QString& hint);

// The same, named by a label of the catalogues (presentation/).
void AddLabelledField(QFormLayout& form, const presentation::Label& label, QWidget* field);

// Adds a read-only line edit without a frame, which costs more to paint
// than the text, and gives it.
QLineEdit* AddOutputField(QFormLayout& form, const QString& caption, const QString& hint);
QLineEdit* AddOutputField(QFormLayout& form, const presentation::Label& label);

// Gives field the label's caption as its accessible name and its hint as
// tooltip and accessible description.
void DescribeField(QWidget& field, const presentation::Label& label);

// A text of the catalogues or of the Qt-free libraries (UTF-8) as Qt's.
QString FromUtf8(std::string_view text);

// Sets a line edit's text only when it changes (setting it lays the field
// out again even when nothing changed), showing a long text's start.
void SetFieldText(QLineEdit& field, const QString& text);
