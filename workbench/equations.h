#pragma once

// Equations in the symmetric group on a permutation's points: p x r = q
// and x^k = q. Plain C++, no state.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "algebra/permutation.h"
#include "base/integer.h"

namespace workbench {

// The one x with p x r = q, the products read in reading: p⁻¹ q r⁻¹.
// p, r and q are permutations of the same points (one PointSet).
algebra::Permutation SolveProduct(const algebra::Permutation& p, const algebra::Permutation& r,
                                  const algebra::Permutation& q, algebra::Permutation::Reading reading);

struct RootsResult {
    base::Integer Count = 0;                  // how many x of q's points have x^k = q
    std::vector<algebra::Permutation> Roots;  // the first min(Count, limit) of them, on q's points
    std::string Reason;                       // when Count is 0: why, in Italian
};

// Every x with x^k = q counted, and the first limit of them listed, for any
// 64-bit k.
//
// x^k splits each cycle of x of length m into gcd(m, k) cycles of length
// m / gcd(m, k). So a root is made, for each length L of q's cycles, by
// sorting q's cycles of length L into groups and weaving each group of d
// cycles into one cycle of x of length L·d, which x^k splits back into
// them exactly when gcd(L·d, k) = d, in L^(d-1)·(d-1)! ways. The count is
// the product over the lengths of the number of groupings, each weighted
// by its weavings: a recurrence over the number of cycles of each length,
// O(c·d) exact operations for c cycles and sizes of groups up to d. x^k = q
// has as many roots as x^|k| = q⁻¹ (k < 0, INT64_MIN included); for k = 0
// it has n! (n the points of q) when q is the identity, else none.
//
// The roots are listed in a fixed order. Within one length, q's cycles
// are taken in the order of q.Cycles() (by least point when q's points are
// in natural order); the first cycle not yet in a group opens the next
// one, groups of fewer cycles first, its other cycles chosen in
// lexicographic order; then each weaving: the order in which the other
// cycles follow the first around x's cycle, lexicographic, then where
// each of them starts, the last changing fastest. Between lengths, the
// shortest length's choice changes slowest. So the first root groups each
// length's cycles in order, in the fewest cycles a group can have.
//
// With no root, Reason names the cycles of q that cannot be grouped: "q ha
// 1 ciclo di lunghezza 2, (5 6), ma x^2 dà i cicli di lunghezza 2 solo a
// gruppi di 2." (the cycles of length L come in groups of g, the part of
// |k| made of the primes dividing L, and there are roots exactly when each
// such count is a multiple of its g), or for k = 0 that x^0 is the
// identity. It does not start with "Nessuna soluzione", which the one who
// shows it adds.
//
// Listing costs O(limit · points) beyond the count.
RootsResult FindRoots(const algebra::Permutation& q, std::int64_t k, std::size_t limit);

}  // namespace workbench
