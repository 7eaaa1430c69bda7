#include "analysis/disjoint_builder.h"

#include "analysis/element_pool.h"
#include "analysis/product_tracing.h"

namespace analysis {

// Pool holds at most 30 distinct elements, so Disjoint never needs more than
// 30 cycles or 30 elements in one cycle: no bound checks here.

namespace {

void OpenDisjointCycle(TCycleList& Disjoint)
{
    ++Disjoint.Count;
    Disjoint.Cycle(Disjoint.Count).Count = 0;
}

void AddDisjointElement(TCycleList& Disjoint, const TElement& value)
{
    TCycle& cycle = Disjoint.Cycle(Disjoint.Count);
    ++cycle.Count;
    cycle.Item(cycle.Count) = value;
}

}  // namespace

void BuildDisjointCycles(ResultView& view, const TCycleList& Source, TCycle& Pool, TCycleList& Disjoint)
{
    Disjoint.Count = 0;
    if (Pool.Count < 1)
        return;
    // Every element is traced through the same Source: where each stands
    // in each cycle is worked out once.
    const SourcePositions positions(Source);

    // Opens a cycle from Pool's first slot; gives that element's image.
    const auto openCycleFromFirstSlot = [&] {
        OpenDisjointCycle(Disjoint);
        AddDisjointElement(Disjoint, Pool.Item(1));
        const TElement image = TraceElement(view, Source, positions, Pool.Item(1));
        PoolRemoveAt(Pool, 1);
        return image;
    };

    TElement current = openCycleFromFirstSlot();
    // The image computed last is never compared: it closes the last cycle,
    // since the product maps the pool's elements one-to-one.
    while (Pool.Count > 0) {
        if (current == Disjoint.Cycle(Disjoint.Count).Item(1)) {
            current = openCycleFromFirstSlot();
        } else {
            PoolRemove(Pool, current);
            AddDisjointElement(Disjoint, current);
            current = TraceElement(view, Source, positions, current);
        }
    }
}

}  // namespace analysis
