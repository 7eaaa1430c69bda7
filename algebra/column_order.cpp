#include "algebra/column_order.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace AlgebraInternal {

namespace {

using Index = Permutation::Index;

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of up to 30 digits does not fit a machine word, but its first
// and last 15 digits each do: comparing those two values in turn compares
// the numbers. Each point's key is worked out once, before sorting.
struct NumericKey {
    std::uint64_t high;     // the digits before the last 15
    std::uint64_t low;      // the last 15 digits
    std::string_view text;  // the whole point
    Index point;
};

std::uint64_t ValueOf(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

bool NumericallyBefore(const NumericKey& a, const NumericKey& b)
{
    if (a.high != b.high)
        return a.high < b.high;
    if (a.low != b.low)
        return a.low < b.low;
    return a.text < b.text;  // the same value written differently, such as 1 and 01
}

std::vector<Index> OrderByValue(const Permutation& p)
{
    constexpr std::size_t LowDigits = 15;
    std::vector<NumericKey> keys;
    keys.reserve(p.Size());
    for (Index point = 0; point < p.Size(); ++point) {
        const std::string_view text = p.Name(point);
        const std::size_t split = text.size() > LowDigits ? text.size() - LowDigits : 0;
        keys.push_back({ValueOf(text.substr(0, split)), ValueOf(text.substr(split)), text, point});
    }
    std::sort(keys.begin(), keys.end(), NumericallyBefore);
    std::vector<Index> columns;
    columns.reserve(keys.size());
    for (const NumericKey& key : keys)
        columns.push_back(key.point);
    return columns;
}

// Walks the groups until every point has been met; the largest texts name
// all their elements in the first group or two.
std::vector<Index> OrderByFirstOccurrence(const Permutation& p, const TCycleList& source)
{
    std::vector<bool> met(p.Size());
    std::vector<Index> columns;
    columns.reserve(p.Size());
    for (std::int32_t k = 1; k <= source.Count && columns.size() < p.Size(); ++k) {
        const TCycle& group = source.Cycle(k);
        for (std::int32_t position = 1; position <= group.Count; ++position) {
            const Index point = *p.Points()->Find(group.Item(position).Text());
            if (!met[point]) {
                met[point] = true;
                columns.push_back(point);
            }
        }
    }
    return columns;
}

}  // namespace

std::vector<Index> ColumnOrder(const Permutation& p, const TCycleList& source)
{
    bool numeric = true;
    for (Index point = 0; point < p.Size() && numeric; ++point)
        numeric = IsDigits(p.Name(point));
    if (numeric)
        return OrderByValue(p);
    return OrderByFirstOccurrence(p, source);
}

}  // namespace AlgebraInternal
