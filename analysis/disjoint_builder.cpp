#include "analysis/disjoint_builder.h"

#include "analysis/cycle_tables.h"
#include "analysis/element_pool.h"
#include "analysis/product_tracing.h"

// Pool holds at most 30 distinct elements, so Disjoint never needs more than
// 30 cycles or 30 elements in one cycle: no bound checks here.

void OpenDisjointCycle()
{
    ++Disjoint.Count;
    Disjoint.Cycle(Disjoint.Count).Count = 0;
}

void AddDisjointElement(const TElement& value)
{
    TCycle& cycle = Disjoint.Cycle(Disjoint.Count);
    ++cycle.Count;
    cycle.Item(cycle.Count) = value;
}

namespace {

TElement OpenCycleFromFirstSlot()
{
    OpenDisjointCycle();
    AddDisjointElement(Pool.Item(1));
    const TElement image = TraceElement(Pool.Item(1));
    PoolRemoveAt(1);
    return image;
}

}  // namespace

void BuildDisjointCycles()
{
    Disjoint.Count = 0;
    if (Pool.Count < 1)
        return;
    TElement current = OpenCycleFromFirstSlot();
    // The image computed last is never compared: it closes the last cycle,
    // since the product maps the pool's elements one-to-one.
    while (Pool.Count > 0) {
        if (current == Disjoint.Cycle(Disjoint.Count).Item(1)) {
            current = OpenCycleFromFirstSlot();
        } else {
            PoolRemove(current);
            AddDisjointElement(current);
            current = TraceElement(current);
        }
    }
}
