#pragma once

#include <QWidget>
#include <span>
#include <string_view>
#include <vector>

#include "presentation/field.h"

class QFormLayout;
class WrappingField;

// Read-only fields under their captions, one per label of a catalogue,
// filled from a result's list of fields: a label the list does not hold
// shows an empty field, or none when it is named as optional (a fault).
// Every text is whole, wrapping where it is long; the fields named as
// monospace keep their columns instead.
class FieldPanel : public QWidget {
    Q_OBJECT

public:
    FieldPanel(std::span<const presentation::Label* const> labels,
               std::span<const std::string_view> monospace = {},
               std::span<const std::string_view> optional = {}, QWidget* parent = nullptr);

    // The labels of panel, its optional ones as such.
    explicit FieldPanel(const presentation::Panel& panel, std::span<const std::string_view> monospace = {},
                        QWidget* parent = nullptr)
        : FieldPanel(panel.Labels, monospace, panel.Optional, parent)
    {
    }

    // Shows each field of fields under its caption (which the field may word
    // for its answer: "Classe in S₅"); empties the others.
    void Show(const presentation::FieldList& fields);

    // The field of the label with key; null when the panel has none.
    QWidget* FieldOf(std::string_view key) const;

private:
    struct Row {
        const presentation::Label* Label;
        WrappingField* Field;
        bool Optional;
    };
    QFormLayout* form_;
    std::vector<Row> rows_;
};
