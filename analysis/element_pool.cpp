#include "analysis/element_pool.h"

#include <cstdlib>

#include "analysis/element_index.h"

namespace analysis {

bool CollectElements(const TCycleList& Source, TCycle& Pool)
{
    // Numbered in order of first appearance, so that a new element's
    // number is the slot it takes.
    ElementIndex index;
    Pool.Count = 0;
    for (std::int32_t k = 1; k <= Source.Count; ++k) {
        const TCycle& cycle = Source.Cycle(k);
        for (std::int32_t position = 1; position <= cycle.Count; ++position) {
            const TElement& element = cycle.Item(position);
            const std::uint8_t number = index.Add(element);
            if (number == ElementIndex::Full)
                return false;
            if (number == Pool.Count) {
                ++Pool.Count;
                Pool.Item(Pool.Count) = element;
            }
        }
    }
    return true;
}

// The two guards below protect the disjoint-cycle builder's own consistency;
// no accepted input reaches them. They end the program with a failure status
// and no message.

void PoolRemoveAt(TCycle& Pool, std::int32_t index)
{
    if (index <= 0)
        std::abort();
    Pool.Item(index) = Pool.Item(Pool.Count);
    --Pool.Count;
}

void PoolRemove(TCycle& Pool, const TElement& value)
{
    const std::int32_t index = FindElement(Pool, value);
    if (index == 0)
        std::abort();
    PoolRemoveAt(Pool, index);
}

}  // namespace analysis
