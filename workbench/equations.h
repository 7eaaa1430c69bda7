#pragma once

// Equations in the symmetric group on a permutation's points: p x r = q
// and x^k = q. Plain C++, no state.

#include <cstdint>
#include <optional>
#include <string>

#include "algebra/permutation.h"

namespace workbench {

// The one x with p x r = q, the products read in reading: p⁻¹ q r⁻¹.
// p, r and q are permutations of the same points (one PointSet).
algebra::Permutation SolveProduct(const algebra::Permutation& p, const algebra::Permutation& r,
                                  const algebra::Permutation& q, algebra::Permutation::Reading reading);

struct RootResult {
    std::optional<algebra::Permutation> Root;  // one x with x^k = q, on q's points
    std::string Reason;                        // when there is none: why, in Italian
};

// One x with x^k = q, for any 64-bit k. x^k splits each cycle of x of
// length m into gcd(m, k) cycles of length m / gcd(m, k); so the cycles of
// q of length L must come in groups of g, the part of |k| made of the
// primes dividing L, and a root exists exactly when each such count is a
// multiple of its g. Otherwise Reason names the cycles of q that cannot be
// grouped. For k = 0 only the identity has a root.
RootResult FindRoot(const algebra::Permutation& q, std::int64_t k);

}  // namespace workbench
