#pragma once

#include <cstdint>
#include <string>

#include "analysis/analysis.h"

// The product read the other way: the leftmost group acting first, as GAP
// and SymPy compose. Computed by the analysis itself, run on the groups in
// reverse order.

// The groups of source, last first, each as typed: "(1 2)(2 3)" gives
// "(2 3)(1 2)"; an empty group stays "()". Any text the analysis accepted
// gives one it accepts too: the same groups, elements and counts.
std::string ReversedGroupsText(const TCycleList& source);

struct TLeftToRightReading {
    std::string DisjointText;  // as the main window writes it: "(1 3 2) "
    std::int32_t Order = 1;
};

// The analysis's disjoint text and order for product's groups in reverse
// order. Runs the whole analysis once.
TLeftToRightReading ReadLeftToRight(const TProduct& product);
