#pragma once

// An expression of the bench written out as a product of cycles, the
// rightmost acting first: the form the main window reads, so that it can
// show the steps of the expression's value. Plain C++, no state.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "workbench/bench.h"

namespace workbench {

// Cycles of point names, the last acting first.
using CycleProduct = std::vector<std::vector<std::string>>;

// expression, read in bench's convention, as a product of cycles whose
// value, read right to left, is the expression's value: each cycle as
// written, each name by its row's definition written out the same way, a
// one-line bracket by its disjoint cycles, an inverse by the factor's cycles
// backwards and in the reverse order, any other power by the disjoint
// cycles of its value, a commutator [x, y] by x⁻¹ y⁻¹ x y so written, and
// for the left-to-right convention every product's factors in the reverse
// order. Refused, with the fault in the expression (or, for a name, at the
// name), where the bench refuses it, and when the product would hold more
// than maxCycles cycles (a name used many times over grows fast). O(size of
// the result) per name, each row written out once.
base::Outcome<CycleProduct> ExpandExpression(const Bench& bench, std::string_view expression,
                                             std::size_t maxCycles);

}  // namespace workbench
