/*
 * Builds form rows in which one caption and one hint serve the label, the tooltip and the
 * accessibility texts alike. The overloads taking a catalogue label convert it with FromUtf8 and
 * pass it on to those taking Qt strings.
 */
#include "window/form_fields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

void AddLabelledField(QFormLayout& form, const QString& caption, QWidget* field, const QString& hint)
{
    auto* label = new QLabel(caption);
    // Lets a mnemonic in the caption, if there is one, move the focus to the field.
    label->setBuddy(field);
    label->setToolTip(hint);
    field->setToolTip(hint);
    field->setAccessibleName(caption);
    field->setAccessibleDescription(hint);
    form.addRow(label, field);
}

void AddLabelledField(QFormLayout& form, const presentation::Label& label, QWidget* field)
{
    AddLabelledField(form, FromUtf8(label.Caption), field, FromUtf8(label.Hint));
}

QLineEdit* AddOutputField(QFormLayout& form, const presentation::Label& label)
{
    return AddOutputField(form, FromUtf8(label.Caption), FromUtf8(label.Hint));
}

void DescribeField(QWidget& field, const presentation::Label& label)
{
    field.setAccessibleName(FromUtf8(label.Caption));
    field.setToolTip(FromUtf8(label.Hint));
    field.setAccessibleDescription(field.toolTip());
}

QString FromUtf8(std::string_view text)
{
    // The size goes along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
    // Returning here also leaves the user's cursor and selection in the field alone.
    if (field.text() == text)
        return;
    field.setText(text);
    field.setCursorPosition(0);
}
