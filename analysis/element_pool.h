#pragma once

#include <cstdint>

#include "analysis/cycle_tables.h"

namespace analysis {

// Fills Pool with the distinct elements of Source in order of first
// appearance. False when Source holds more distinct elements than Pool has
// room for; nothing is written past Pool's last slot.
bool CollectElements(const TCycleList& Source, TCycle& Pool);

// Removes slot index (1 to Pool.Count) by moving the last slot's element
// into it. An index of 0 or less ends the program.
void PoolRemoveAt(TCycle& Pool, std::int32_t index);

// Removes the slot holding value. A value not in Pool ends the program.
void PoolRemove(TCycle& Pool, const TElement& value);

}  // namespace analysis
