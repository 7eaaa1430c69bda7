/*
 * Builds a fixed column of captioned text fields from a list of labels, then refills the same
 * widgets for each new result. Every label becomes one stored row holding the label, its widget
 * and whether it may be hidden; filling walks those rows and looks each key up in the given list,
 * so the order of the answers does not matter. The layout is kept because captions and row
 * visibility are changed through it.
 */
#include "window/bench/field_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <algorithm>

#include "window/form_fields.h"
#include "window/monospace_font.h"
#include "window/wrapping_field.h"

FieldPanel::FieldPanel(std::span<const presentation::Label* const> labels,
                       std::span<const std::string_view> monospace,
                       std::span<const std::string_view> optional, QWidget* parent)
    : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    form_ = form;
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto among = [](std::span<const std::string_view> keys, std::string_view key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    for (const presentation::Label* label : labels) {
        auto* field = new WrappingField;
        if (among(monospace, label->Key)) {
            field->setFont(MonospaceFont());
            field->setLineWrapMode(QPlainTextEdit::NoWrap);
        }
        // The field must be in the layout before setRowVisible below, which finds the row by its
        // field.
        AddLabelledField(*form, *label, field);
        rows_.push_back({label, field, among(optional, label->Key)});
        if (rows_.back().Optional)
            form->setRowVisible(field, false);
    }
}

void FieldPanel::Show(const presentation::FieldList& fields)
{
    for (const Row& row : rows_) {
        const presentation::Field* field = presentation::Find(fields, row.Label->Key);
        const QString text = field ? FromUtf8(field->Text) : QString();
        row.Field->SetText(text);
        const QString caption = FromUtf8(field ? std::string_view(field->Caption) : row.Label->Caption);
        // The cast expects AddLabelledField to have given the field a QLabel. An unchanged caption
        // is left alone, and a new one also becomes the accessible name.
        if (auto* label = static_cast<QLabel*>(form_->labelForField(row.Field)); label->text() != caption) {
            label->setText(caption);
            row.Field->setAccessibleName(caption);
        }
        if (row.Optional)
            form_->setRowVisible(row.Field, !text.isEmpty());
    }
}

QWidget* FieldPanel::FieldOf(std::string_view key) const
{
    for (const Row& row : rows_)
        if (row.Label->Key == key)
            return row.Field;
    return nullptr;
}
