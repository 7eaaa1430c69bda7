#pragma once

// The order of the columns of the two-line notation, which also decides
// the least element of a cycle; not for callers outside algebra/.

#include <cstdint>

#include "algebra/flat_permutation.h"

namespace AlgebraInternal {

// The column order of the two-line notation: by increasing numeric value
// when every element is made of ASCII digits only (ties by byte order),
// otherwise by first occurrence in the groups as typed.
struct TColumnOrder {
    std::uint8_t Columns[TFlatPermutation::Capacity];  // the slot shown in each column
    std::uint8_t Rank[TFlatPermutation::Capacity];     // the column of each slot
};

// source is the product's Source, which names exactly the elements of flat.
TColumnOrder ColumnOrder(const TFlatPermutation& flat, const TCycleList& source);

}  // namespace AlgebraInternal
