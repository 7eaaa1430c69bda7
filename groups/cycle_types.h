#pragma once

// The cycle types of S_n (or of A_n): how many permutations have each,
// their order and their parity, with totals per order.

#include <cstdint>
#include <map>
#include <vector>

#include "base/integer.h"

namespace groups {

struct CycleTypeRow {
    std::vector<std::int32_t> Type;  // the cycle lengths, 1-cycles included, longest first
    base::Integer Count;             // how many permutations of 1..n have this type
    std::uint64_t Order = 1;         // their order: the lcm of the lengths
    bool Even = true;                // their parity
};

struct CycleTypeTable {
    std::uint32_t N = 0;
    std::vector<CycleTypeRow> Rows;
    std::map<std::uint64_t, base::Integer> PerOrder;  // how many elements have each order
    base::Integer Total;                              // n!, or n!/2 for A_n with n >= 2
};

// The smallest and largest n the table is made for.
constexpr std::uint32_t MinCycleTypeDegree = 1;
constexpr std::uint32_t MaxCycleTypeDegree = 30;

// Every cycle type of S_n, n from 1 to 30, or only the even ones (those of
// A_n) with onlyAlternating. Rows come from the identity's type [1, ..., 1]
// up to [n], ordered by their lengths compared from the longest. The count
// of a type with m_k cycles of length k is n! / prod(k^m_k m_k!). n outside
// 1..30 gives an empty table.
CycleTypeTable CycleTypesOfSymmetric(std::uint32_t n, bool onlyAlternating = false);

}  // namespace groups
