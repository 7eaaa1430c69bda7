#include "window/form_fields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

void AddLabelledField(QFormLayout& form, const QString& caption, QWidget* field, const QString& hint)
{
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    label->setToolTip(hint);
    field->setToolTip(hint);
    field->setAccessibleName(caption);
    field->setAccessibleDescription(hint);
    form.addRow(label, field);
}

QLineEdit* AddOutputField(QFormLayout& form, const QString& caption, const QString& hint)
{
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setFrame(false);
    AddLabelledField(form, caption, field, hint);
    return field;
}

void SetFieldText(QLineEdit& field, const QString& text)
{
    if (field.text() == text)
        return;
    field.setText(text);
    field.setCursorPosition(0);
}
