#pragma once

// How a right answer's cycles are written against the textbooks' form:
// disjoint cycles of two points or more, each from its least point, in the
// order of those. Plain C++, no state.

#include <vector>

#include "algebra/permutation.h"
#include "verification/verdict.h"

namespace verification {

// The notes on written, the cycles as the answer writes them, as indices
// into points, which are in their natural order: at most one of each
// NoteKind, in that order. OutOfOrder only for disjoint cycles, whose order
// does not matter; a cycle with no point ("()", "id") only beside others.
// Empty when the answer is in the textbooks' form. O(points + written).
std::vector<Note> FormNotes(const algebra::CycleList& written, const algebra::PointSet& points);

}  // namespace verification
