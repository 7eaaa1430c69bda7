#pragma once

// The Cayley table of a small group and its CSV text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algebra/permutation.h"

namespace groups {

// Row r, column c: the index in elements of elements[r] times elements[c].
using CayleyTable = std::vector<std::vector<std::uint32_t>>;

// The table of elements (distinct, all on the same points, as
// PermutationGroup::Elements gives them). With RightToLeft the column
// element acts first, row times column being Compose(row, column), as the
// program reads products; with LeftToRight the row element acts first.
// Nothing when a product is not among elements, that is when they are not
// closed under the product.
std::optional<CayleyTable>
MakeCayleyTable(const std::vector<algebra::Permutation>& elements,
                algebra::Permutation::Reading reading = algebra::Permutation::Reading::RightToLeft);

// The table as CSV, each element named by its place in the list counted
// from 1: a first line ",1,2,...,m", then one line "r,e1,...,em" per row;
// lines end in CRLF, as RFC 4180 has them.
std::string CayleyCsv(const CayleyTable& table);

}  // namespace groups
