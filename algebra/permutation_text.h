#pragma once

// The texts of a permutation's cycles: the one writer of each form.

#include <string>
#include <string_view>

#include "algebra/permutation.h"

namespace algebra {

// "Pari" or "Dispari", as the main window writes the parity.
std::string_view ParityText(bool even);

// "(a b c) (d) ": every cycle, 1-cycles included, in the order of
// p.Cycles(), each followed by one blank, as the main window writes its
// disjoint cycles; empty for a permutation of no points.
std::string DisjointText(const Permutation& p);

// The textbooks' form: the cycles of two or more points in the order of
// p.Cycles(), with no blank between them, "(1 2 3)(4 5)"; "()" for the
// identity. With p's points in their natural order this is the canonical
// form: each cycle from its least point, ordered by it.
std::string CanonicalText(const Permutation& p);

}  // namespace algebra
