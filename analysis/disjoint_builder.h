#pragma once

#include "analysis/cycle_tables.h"
#include "analysis/result_view.h"

namespace analysis {

// Empties Pool into Disjoint, cycle by cycle. Each cycle starts with the
// element in Pool's first slot when it is opened and follows the product
// in Source from there; every element gets its steps line on the view, in
// the order placed. Pool must hold the distinct elements of Source.
void BuildDisjointCycles(ResultView& view, const TCycleList& Source, TCycle& Pool, TCycleList& Disjoint);

}  // namespace analysis
