#pragma once

// The details that are texts of cycles; not for callers outside algebra/.
// Each takes the product's disjoint cycles, every one of at least one
// element.

#include <string>

#include "algebra/column_order.h"

namespace AlgebraInternal {

// "(a b c) (d) ": every cycle followed by a blank, as the main window
// writes it.
std::string DisjointText(const TCycleList& disjoint);

// Every cycle reversed after its first element, in the same order and
// format: "(a b c d) (x) " gives "(a d c b) (x) ".
std::string InverseText(const TCycleList& disjoint);

// The cycles of length 2 or more, each rotated to start at its element
// with the least rank, ordered by that rank, without blanks between them:
// "(1 2 3)(4 5)"; "()" when there are none. order is disjoint's column
// order.
std::string CanonicalText(const TCycleList& disjoint, const TColumnOrder& order);

// For each cycle (a1 a2 ... aL) with L >= 2, in order,
// "(a1 aL)(a1 aL-1)...(a1 a2)"; empty when there is none.
std::string TranspositionsText(const TCycleList& disjoint);

}  // namespace AlgebraInternal
