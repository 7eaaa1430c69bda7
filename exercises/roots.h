#pragma once

// Every solution of x^k = q in the symmetric group on q's points, up to a
// limit. Plain C++, no state.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "algebra/permutation.h"

namespace exercises {

struct Roots {
    // The solutions found, at most the limit asked for, on q's points.
    std::vector<algebra::Permutation> Solutions;
    // True when there are more than the limit.
    bool More = false;
};

// The x with x^k = q, k >= 1. A cycle of x of length m is, raised to k,
// gcd(m, k) cycles of length m / gcd(m, k); so each x groups q's cycles of
// each length L (1-cycles included) into blocks of g cycles with
// gcd(gL, k) = g, and interleaves each block into one cycle of length gL,
// in (g - 1)! L^(g - 1) ways. Every grouping and interleaving is tried in a
// fixed order, so the list is the same on every run; the search stops at
// the (limit + 1)-th solution, so it costs O((limit + 1) · points) beyond
// the groupings that give none.
Roots RootsOf(const algebra::Permutation& q, std::int64_t k, std::size_t limit);

}  // namespace exercises
