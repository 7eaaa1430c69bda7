#include "algebra/natural_order.h"

#include <algorithm>
#include <cstdint>

namespace algebra {

namespace {

bool IsInteger(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits without the zeros in front; "0" and "00" become "".
std::string_view Significant(std::string_view digits)
{
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// A point's place in the natural order in one machine word: two points
// whose keys differ are ordered as their keys are, and equal keys leave it
// to NaturallyBefore. Integers have the top bit clear, then the count of
// significant digits in the next seven bits and the first seven of them;
// words have the top bit set, then their first seven bytes. Bytes past the
// text count as zeros, which order a prefix first, as byte order does.
std::uint64_t OrderKey(std::string_view name)
{
    const bool integer = IsInteger(name);
    std::string_view bytes = integer ? Significant(name) : name;
    std::uint64_t key = std::uint64_t{1} << 63;
    if (integer) {
        // So many digits that the count does not fit: left to the ties.
        constexpr std::size_t MaxCounted = 127;
        key = std::uint64_t{std::min(bytes.size(), MaxCounted)} << 56;
        if (bytes.size() >= MaxCounted)
            bytes = {};
    }
    for (std::size_t i = 0; i < 7 && i < bytes.size(); ++i)
        key |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (48 - 8 * i);
    return key;
}

}  // namespace

bool NaturallyBefore(std::string_view a, std::string_view b)
{
    const bool integerA = IsInteger(a), integerB = IsInteger(b);
    if (integerA != integerB)
        return integerA;
    if (integerA) {
        // Of two numbers without leading zeros, the one with fewer digits is
        // the smaller; with as many, the byte order is the numeric one.
        const std::string_view valueA = Significant(a), valueB = Significant(b);
        if (valueA.size() != valueB.size())
            return valueA.size() < valueB.size();
        if (valueA != valueB)
            return valueA < valueB;
    }
    return a < b;
}

std::vector<PointSet::Index> NaturalOrder(const PointSet& points)
{
    // Each name is read once for its key; the sort's comparisons then mostly
    // compare two words. Names are distinct, so the order is total and any
    // sort gives the same result.
    struct Keyed {
        std::uint64_t Key;
        PointSet::Index Point;
    };
    std::vector<Keyed> keyed(points.Size());
    for (PointSet::Index point = 0; point < keyed.size(); ++point)
        keyed[point] = {OrderKey(points.Name(point)), point};
    std::sort(keyed.begin(), keyed.end(), [&points](const Keyed& a, const Keyed& b) {
        if (a.Key != b.Key)
            return a.Key < b.Key;
        return NaturallyBefore(points.Name(a.Point), points.Name(b.Point));
    });
    std::vector<PointSet::Index> order(keyed.size());
    for (std::size_t i = 0; i < keyed.size(); ++i)
        order[i] = keyed[i].Point;
    return order;
}

Permutation InNaturalOrder(const Permutation& p)
{
    return p.InOrder(NaturalOrder(*p.Points()));
}

}  // namespace algebra
