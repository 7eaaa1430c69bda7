#pragma once

#include <string_view>

#include "analysis/cycle_tables.h"
#include "analysis/result_view.h"

namespace analysis {

// Reads a product of cycles such as "(1 2 3)(3 4)" into Source, which must
// be empty on entry. On the first fault writes its message to the view's
// status and gives false; Source then holds what was read up to the fault.
bool ParseSource(ResultView& view, std::string_view text, TCycleList& Source);

}  // namespace analysis
