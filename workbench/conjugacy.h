#pragma once

// Conjugacy in the symmetric group on a permutation's points. Plain C++,
// no state.

#include <optional>
#include <string>
#include <vector>

#include "algebra/permutation.h"
#include "base/integer.h"

namespace workbench {

struct Conjugation {
    // σ with σ x σ⁻¹ = y, the product read in the reading asked for.
    algebra::Permutation Conjugator;
    // x's cycles, 1-cycles included, longest first (ties in the order of
    // Cycles()), above y's likewise, one entry per point: "(1", "2", "3)",
    // "(4)". Entry i of Top lies above entry i of Bottom; the right-to-left
    // conjugator sends each top point to the one below, the left-to-right
    // one each bottom point to the one above.
    std::vector<std::string> Top;
    std::vector<std::string> Bottom;
};

// One conjugator of x to y, when x and y are permutations of the same
// points (one PointSet) with the same cycle type; nothing otherwise.
std::optional<Conjugation> FindConjugator(const algebra::Permutation& x, const algebra::Permutation& y,
                                          algebra::Permutation::Reading reading);

// The order of x's centraliser in the symmetric group on x's points: the
// product over each cycle length k met m times of k^m m!.
base::Integer CentraliserOrder(const algebra::Permutation& x);

// The number of permutations of x's points with x's cycle type: n! over
// the centraliser's order.
base::Integer ConjugacyClassSize(const algebra::Permutation& x);

}  // namespace workbench
