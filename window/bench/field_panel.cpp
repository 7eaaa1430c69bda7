#include "window/bench/field_panel.h"

#include <QFormLayout>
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
        AddLabelledField(*form, *label, field);
        rows_.push_back({label->Key, field, among(optional, label->Key)});
        if (rows_.back().Optional)
            form->setRowVisible(field, false);
    }
}

void FieldPanel::Show(const presentation::FieldList& fields)
{
    for (const Row& row : rows_) {
        const QString text = FromUtf8(presentation::TextOf(fields, row.Key));
        row.Field->SetText(text);
        if (row.Optional)
            form_->setRowVisible(row.Field, !text.isEmpty());
    }
}

QWidget* FieldPanel::FieldOf(std::string_view key) const
{
    for (const Row& row : rows_)
        if (row.Key == key)
            return row.Field;
    return nullptr;
}
