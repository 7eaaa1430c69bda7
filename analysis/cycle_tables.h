#pragma once

#include <cstdint>

#include "analysis/element.h"

namespace analysis {

// Cycles and lists of cycles with fixed capacity. Positions and cycle
// numbers are 1-based, and 0 means none; Item() and Cycle() take them as
// they are. Slots above Count are never read.

// A cycle maps the element in slot i to the one in slot i + 1, and the last
// to the first. Also used, as a set, for the element pool.
//
// A default-initialised cycle is left unwritten, Count included: whoever
// opens a cycle sets its Count, so that a run's 61 cycles cost nothing
// until used. TCycle{} is the empty cycle.
struct TCycle {
    static constexpr std::int32_t Capacity = 30;

    TElement Items[Capacity];
    std::int32_t Count;

    TElement& Item(std::int32_t position) { return Items[position - 1]; }
    const TElement& Item(std::int32_t position) const { return Items[position - 1]; }
};

// A product of cycles, in the order they were written.
struct TCycleList {
    static constexpr std::int32_t Capacity = 30;

    TCycle Cycles[Capacity];
    std::int32_t Count = 0;

    TCycle& Cycle(std::int32_t number) { return Cycles[number - 1]; }
    const TCycle& Cycle(std::int32_t number) const { return Cycles[number - 1]; }
};

// A run's tables, each owned by the run (see analysis_run.cpp) and handed
// to the stages that read or write it:
//   Source    TCycleList  the groups as typed, in reading order
//   Pool      TCycle      distinct elements not yet placed in Disjoint
//   Disjoint  TCycleList  the product as disjoint cycles

// Position of the first slot equal to value, 0 when there is none.
inline std::int32_t FindElement(const TCycle& cycle, const TElement& value)
{
    for (std::int32_t position = 1; position <= cycle.Count; ++position)
        if (cycle.Item(position) == value)
            return position;
    return 0;
}

// The element after position in cycle k of Source, wrapping from the last
// slot to the first. position must be one FindElement gave for that cycle.
inline const TElement& ImageInCycle(const TCycleList& Source, std::int32_t k, std::int32_t position)
{
    const TCycle& cycle = Source.Cycle(k);
    return cycle.Item(position % cycle.Count + 1);
}

}  // namespace analysis
