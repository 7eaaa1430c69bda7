#pragma once

// The order of the columns of the two-line notation, which also decides
// the least element of a cycle; not for callers outside algebra/.

#include <vector>

#include "algebra/permutation.h"

namespace AlgebraInternal {

// p's points in column order, as indices: by increasing numeric value when
// every point is made of ASCII digits only (ties such as 1 and 01 by byte
// order), otherwise in the order each first occurs in source, the groups
// as typed, which name exactly p's points.
std::vector<Permutation::Index> ColumnOrder(const Permutation& p, const TCycleList& source);

}  // namespace AlgebraInternal
