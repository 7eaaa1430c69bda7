#pragma once

// The order in which the analysis lists a permutation's cycles; not for
// callers outside algebra/.

#include "algebra/permutation.h"

namespace AlgebraInternal {

// The cycles of p, 1-cycles included, as the analysis lists them when its
// pool starts with p's points in their order: each cycle opens at the
// point in the pool's first slot, and taking a point out of the pool moves
// the last slot's point into its place.
CycleList CyclesInAnalysisOrder(const Permutation& p);

}  // namespace AlgebraInternal
