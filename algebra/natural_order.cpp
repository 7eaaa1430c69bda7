#include "algebra/natural_order.h"

#include <algorithm>
#include <numeric>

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
    std::vector<PointSet::Index> order(points.Size());
    std::iota(order.begin(), order.end(), PointSet::Index{0});
    std::sort(order.begin(), order.end(), [&points](PointSet::Index a, PointSet::Index b) {
        return NaturallyBefore(points.Name(a), points.Name(b));
    });
    return order;
}

Permutation InNaturalOrder(const Permutation& p)
{
    return p.InOrder(NaturalOrder(*p.Points()));
}
