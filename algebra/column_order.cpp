#include "algebra/column_order.h"

#include <algorithm>
#include <string_view>

namespace AlgebraInternal {

namespace {

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of up to 30 digits does not fit a machine word, but its first
// and last 15 digits each do: comparing those two values in turn compares
// the numbers. Each element's key is worked out once, before sorting.
struct TNumericKey {
    std::uint64_t high;     // the digits before the last 15
    std::uint64_t low;      // the last 15 digits
    std::string_view text;  // the whole element
    std::uint8_t slot;
};

std::uint64_t ValueOf(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

bool NumericallyBefore(const TNumericKey& a, const TNumericKey& b)
{
    if (a.high != b.high)
        return a.high < b.high;
    if (a.low != b.low)
        return a.low < b.low;
    return a.text < b.text;  // the same value written differently, such as 1 and 01
}

void OrderByValue(const TFlatPermutation& flat, TColumnOrder& order)
{
    constexpr std::size_t LowDigits = 15;
    TNumericKey keys[TFlatPermutation::Capacity];
    for (std::int32_t i = 0; i < flat.Count; ++i) {
        const std::string_view text = flat.Elements[i]->Text();
        const std::size_t split = text.size() > LowDigits ? text.size() - LowDigits : 0;
        keys[i] = {ValueOf(text.substr(0, split)), ValueOf(text.substr(split)), text,
                   static_cast<std::uint8_t>(i)};
    }
    std::sort(keys, keys + flat.Count, NumericallyBefore);
    for (std::int32_t column = 0; column < flat.Count; ++column)
        order.Columns[column] = keys[column].slot;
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
