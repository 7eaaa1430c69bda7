#pragma once

// The algebra's own working form of an accepted product; not for callers
// outside algebra/.

#include <cstdint>

#include "analysis/analysis.h"

namespace AlgebraInternal {

// The disjoint cycles laid end to end: slot i holds the i-th element of the
// disjoint text (0-based) and the slot of its image. An accepted product has
// at most 30 distinct elements, so fixed arrays hold any of them and
// building one allocates nothing.
struct TFlatPermutation {
    static constexpr std::int32_t Capacity = TCycle::Capacity;

    std::int32_t Count = 0;
    const TElement* Elements[Capacity];
    std::uint8_t Image[Capacity];
};

// Points into disjoint, which must outlive the result; disjoint holds at
// most 30 elements in all, as a product's Disjoint does.
TFlatPermutation Flatten(const TCycleList& disjoint);

}  // namespace AlgebraInternal
