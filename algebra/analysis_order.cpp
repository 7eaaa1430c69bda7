/*
 * Splits a permutation into cycles by draining a pool of points, tracking each point's slot so
 * that taking one out needs no search.
 */
#include "algebra/analysis_order.h"

namespace AlgebraInternal {

CycleList CyclesInAnalysisOrder(const Permutation& p)
{
    using Index = Permutation::Index;
    std::vector<Index> pool(p.Size());
    std::vector<Index> slotOf(p.Size());  // each point's slot while in the pool
    for (Index point = 0; point < pool.size(); ++point)
        pool[point] = slotOf[point] = point;
    const auto take = [&](Index point) {
        const Index last = pool.back();
        // With pool 0 1 2 3, taking 0 leaves 3 1 2, so if 0 is fixed the next cycle opens at 3,
        // not 1.
        pool[slotOf[point]] = last;
        slotOf[last] = slotOf[point];
        pool.pop_back();
    };

    CycleList cycles;
    cycles.Reserve(p.Size());
    while (!pool.empty()) {
        const Index start = pool.front();
        cycles.Open();
        for (Index point = start;; point = p.Image(point)) {
            take(point);
            cycles.Push(point);
            if (p.Image(point) == start)
                break;
        }
    }
    return cycles;
}

}  // namespace AlgebraInternal
