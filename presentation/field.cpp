#include "presentation/field.h"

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
    return field ? std::string_view(field->Text) : std::string_view();
}

}  // namespace presentation
