#pragma once

// The value of a parsed expression: its steps composed on one set of
// points. Plain C++, no state.

#include <functional>
#include <string>
#include <string_view>

#include "algebra/permutation.h"
#include "base/outcome.h"
#include "workbench/notation.h"

namespace workbench {

// Every point an expression names: its cycles' elements and, for each
// one-line bracket of n numbers, "1" to "n". Calls add once per element
// written, with where it was written.
void ForEachPoint(const ParsedExpression& expression,
                  const std::function<void(std::string_view point, std::size_t position)>& add);

// The value of a name: the permutation (on the points EvaluateNotation is
// given, and living until it returns), or why the name has none (a fault
// whose Message alone counts).
using NameLookup = std::function<base::Outcome<const algebra::Permutation*>(std::string_view name)>;

// The value of expression on points, which must hold every point
// ForEachPoint lists. reading says which factor of a product acts first;
// a commutator [x, y] is the product x^-1 y^-1 x y read the same way. An
// error for a name lookup refuses, at the name's position. Iterative: any
// depth of brackets.
base::Outcome<algebra::Permutation> EvaluateNotation(const ParsedExpression& expression,
                                                     const algebra::SharedPoints& points,
                                                     algebra::Permutation::Reading reading,
                                                     const NameLookup& lookup);

// The product of a and b in reading: for RightToLeft b acts first
// (Compose(a, b)), for LeftToRight a does.
algebra::Permutation ProductIn(algebra::Permutation::Reading reading, const algebra::Permutation& a,
                               const algebra::Permutation& b);

}  // namespace workbench
