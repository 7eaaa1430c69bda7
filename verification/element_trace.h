#pragma once

// An element followed through a task's factors, as the student would
// apply them by hand. Plain C++, no state.

#include <vector>

#include "algebra/permutation.h"
#include "verification/verdict.h"

namespace verification {

// element, an index into the points of acting, followed through acting:
// the factors' values in the order they act, all on one PointSet. The text
// is that of a line of the main window's steps: for each factor the value
// entering and the value leaving it, three blanks apart, then ">", the
// element and its last value. O(factors).
ElementTrace TraceElement(algebra::PointSet::Index element, const std::vector<algebra::Permutation>& acting);

}  // namespace verification
