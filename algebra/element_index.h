#pragma once

// Numbers the distinct elements of an accepted product; not for callers
// outside algebra/.

#include <cstdint>

#include "analysis/cycle_tables.h"

namespace AlgebraInternal {

// The distinct elements met so far, numbered from 0 in the order they were
// first added. Holds at most TCycle::Capacity elements, as many as an
// accepted product has; looking one up is a hash and, mostly, one compare.
class ElementIndex {
public:
    static constexpr std::int32_t Capacity = TCycle::Capacity;

    // The number of element, adding it when it is new. element must
    // outlive the index; at most Capacity distinct elements may be added.
    std::uint8_t Add(const TElement& element);

    std::int32_t Count() const { return count_; }
    const TElement& Element(std::int32_t number) const { return *elements_[number]; }

private:
    // Twice the capacity and a power of two, so that probes stay short.
    static constexpr std::uint32_t Slots = 64;

    const TElement* elements_[Capacity];
    std::uint8_t slots_[Slots] = {};  // an element's number + 1; 0 for a free slot
    std::int32_t count_ = 0;
};

}  // namespace AlgebraInternal
