/*
 * Looks up fields by key and picks those a panel shows, in the panel's order rather than the
 * answer's. Lookups are linear and take the first match.
 */
#include "presentation/field.h"

#include <algorithm>

namespace presentation {

const Field* Find(const FieldList& list, std::string_view key)
{
    for (const Field& field : list)
        if (field.Key == key)
            return &field;
    return nullptr;
}

std::string_view TextOf(const FieldList& list, std::string_view key)
{
    const Field* field = Find(list, key);
    // The view points into list, so it must not outlive it. A missing key and an empty text look
    // the same here.
    return field ? std::string_view(field->Text) : std::string_view();
}

FieldList PanelFields(const Panel& panel, const FieldList& answer)
{
    FieldList shown;
    for (const Label* label : panel.Labels) {
        const Field* field = Find(answer, label->Key);
        const bool optional =
            std::find(panel.Optional.begin(), panel.Optional.end(), label->Key) != panel.Optional.end();
        // A required label always gets a row, blank if the answer lacks it; an optional one
        // appears only with text.
        if (field && (!optional || !field->Text.empty()))
            shown.push_back(*field);
        else if (!optional)
            shown.emplace_back(*label, std::string());
    }
    return shown;
}

}  // namespace presentation
