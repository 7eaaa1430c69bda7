#include "analysis/element_pool.h"

#include <cstdlib>

bool CollectElements(const TCycleList& Source, TCycle& Pool)
{
    Pool.Count = 0;
    for (std::int32_t k = 1; k <= Source.Count; ++k) {
        const TCycle& cycle = Source.Cycle(k);
        for (std::int32_t position = 1; position <= cycle.Count; ++position) {
            const TElement& element = cycle.Item(position);
            if (FindElement(Pool, element) != 0)
                continue;
            if (Pool.Count >= TCycle::Capacity)
                return false;
            ++Pool.Count;
            Pool.Item(Pool.Count) = element;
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
