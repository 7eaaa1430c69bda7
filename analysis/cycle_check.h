#pragma once

#include "analysis/cycle_tables.h"

namespace analysis {

// True when every group of Source is one cycle of distinct elements written
// out once or several times over, that is, when each element has the same
// successor wherever it stands in its group (read cyclically). Writes no
// message and changes no table.
//
// Builds each group as a ring of heap nodes; every node is freed before it
// returns, also when an allocation fails and std::bad_alloc passes through.
bool CheckCycles(const TCycleList& Source);

}  // namespace analysis
