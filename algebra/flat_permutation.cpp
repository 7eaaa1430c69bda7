/*
 * Lays the cycles end to end so that following an image is an array lookup.
 */
#include "algebra/flat_permutation.h"

namespace AlgebraInternal {

TFlatPermutation Flatten(const TCycleList& disjoint)
{
    TFlatPermutation flat;
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        const std::int32_t first = flat.Count;
        for (std::int32_t position = 1; position <= cycle.Count; ++position) {
            flat.Elements[flat.Count] = &cycle.Item(position);
            flat.Image[flat.Count] = static_cast<std::uint8_t>(flat.Count + 1);
            ++flat.Count;
        }
        // Cycles of lengths 3 and 2 give images 1 2 0 4 3; an empty cycle has no last slot to
        // redirect.
        if (cycle.Count > 0)
            flat.Image[flat.Count - 1] = static_cast<std::uint8_t>(first);  // the last closes the cycle
    }
    return flat;
}

}  // namespace AlgebraInternal
