/*
 * Lists the cycle types of degree n as partitions of n, and derives count, order and parity from
 * each partition without listing permutations. Partitions makes the types, RowOf turns each into a
 * row, and CycleTypesOfSymmetric filters the rows and adds up the totals.
 */
#include "groups/cycle_types.h"

#include <algorithm>
#include <numeric>

namespace groups {

namespace {

// Every partition of n into parts of at most largest, longest part first,
// appended to out in decreasing order of their parts compared from the
// longest.
void Partitions(std::int32_t n, std::int32_t largest, std::vector<std::int32_t>& prefix,
                std::vector<std::vector<std::int32_t>>& out)
{
    if (n == 0) {
        out.push_back(prefix);
        return;
    }
    // Passing part on as the next bound keeps the parts from increasing, so each partition appears
    // once: for 3 they are [3], [2, 1], [1, 1, 1].
    for (std::int32_t part = std::min(n, largest); part >= 1; --part) {
        prefix.push_back(part);
        Partitions(n - part, part, prefix, out);
        prefix.pop_back();
    }
}

CycleTypeRow RowOf(std::uint32_t n, std::vector<std::int32_t> type)
{
    CycleTypeRow row;
    row.Count = base::Factorial(n);
    // Takes each run of equal lengths in one step, which relies on type being sorted. For n = 4
    // and [2, 1, 1], 24 is divided by 2^1 · 1! to give 12, then by 1^2 · 2! to give 6, the number
    // of transpositions. Each division is exact, because the product of all the divisors divides
    // n!.
    for (std::size_t first = 0; first < type.size();) {
        std::size_t last = first;
        while (last < type.size() && type[last] == type[first])
            ++last;
        const auto length = static_cast<std::uint64_t>(type[first]);
        const std::uint64_t times = last - first;
        row.Count /= base::Power(length, times) * base::Factorial(times);
        row.Order = std::lcm(row.Order, std::uint64_t{length});
        first = last;
    }
    // A k-cycle is k - 1 transpositions.
    row.Even = (n - type.size()) % 2 == 0;
    row.Type = std::move(type);
    return row;
}

}  // namespace

CycleTypeTable CycleTypesOfSymmetric(std::uint32_t n, bool onlyAlternating)
{
    CycleTypeTable table;
    table.N = n;
    if (n < MinCycleTypeDegree || n > MaxCycleTypeDegree)
        return table;
    std::vector<std::vector<std::int32_t>> types;
    std::vector<std::int32_t> prefix;
    Partitions(static_cast<std::int32_t>(n), static_cast<std::int32_t>(n), prefix, types);
    // Partitions puts [n] first, while the rows are to start from the identity's type.
    std::reverse(types.begin(), types.end());
    for (std::vector<std::int32_t>& type : types) {
        CycleTypeRow row = RowOf(n, std::move(type));
        // Odd types are dropped before the sums, so PerOrder and Total cover the kept rows alone.
        if (onlyAlternating && !row.Even)
            continue;
        table.PerOrder[row.Order] += row.Count;
        table.Total += row.Count;
        table.Rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace groups
