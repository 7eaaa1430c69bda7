#include "algebra/column_order.h"

#include <algorithm>
#include <string_view>

namespace AlgebraInternal {

namespace {

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Numbers of up to 30 digits do not fit a machine word: they are compared
// as texts without their leading zeros, the shorter being the smaller.
bool NumericallyBefore(std::string_view a, std::string_view b)
{
    const std::string_view valueA = a.substr(std::min(a.find_first_not_of('0'), a.size()));
    const std::string_view valueB = b.substr(std::min(b.find_first_not_of('0'), b.size()));
    if (valueA.size() != valueB.size())
        return valueA.size() < valueB.size();
    if (const int order = valueA.compare(valueB); order != 0)
        return order < 0;
    return a < b;  // the same value written differently, such as 1 and 01
}

void OrderByValue(const TFlatPermutation& flat, TColumnOrder& order)
{
    for (std::int32_t i = 0; i < flat.Count; ++i)
        order.Columns[i] = static_cast<std::uint8_t>(i);
    std::sort(order.Columns, order.Columns + flat.Count, [&](std::uint8_t a, std::uint8_t b) {
        return NumericallyBefore(flat.Elements[a]->Text(), flat.Elements[b]->Text());
    });
}

// Walks the groups until every element has been met; the largest texts
// name all their elements in the first group or two.
void OrderByFirstOccurrence(const TFlatPermutation& flat, const TCycleList& source, TColumnOrder& order)
{
    bool met[TFlatPermutation::Capacity] = {};
    std::int32_t columns = 0;
    for (std::int32_t k = 1; k <= source.Count && columns < flat.Count; ++k) {
        const TCycle& group = source.Cycle(k);
        for (std::int32_t position = 1; position <= group.Count; ++position) {
            const TElement& item = group.Item(position);
            for (std::int32_t i = 0; i < flat.Count; ++i) {
                if (!met[i] && *flat.Elements[i] == item) {
                    met[i] = true;
                    order.Columns[columns++] = static_cast<std::uint8_t>(i);
                    break;
                }
            }
        }
    }
}

}  // namespace

TColumnOrder ColumnOrder(const TFlatPermutation& flat, const TCycleList& source)
{
    TColumnOrder order;
    const bool numeric = std::all_of(flat.Elements, flat.Elements + flat.Count,
                                     [](const TElement* element) { return IsDigits(element->Text()); });
    if (numeric)
        OrderByValue(flat, order);
    else
        OrderByFirstOccurrence(flat, source, order);
    for (std::int32_t column = 0; column < flat.Count; ++column)
        order.Rank[order.Columns[column]] = static_cast<std::uint8_t>(column);
    return order;
}

}  // namespace AlgebraInternal
