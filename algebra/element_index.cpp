/*
 * Numbers elements through a small open-addressed hash table whose slots hold only numbers, while
 * the elements stay with the caller and are reached by pointer.
 */
#include "algebra/element_index.h"

namespace AlgebraInternal {

namespace {

// The top six bits of a multiplicative hash of the element's four words.
std::uint32_t SlotOf(const TElement& element)
{
    constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = ElementWord(element, 0);
    for (int word = 1; word < 4; ++word)
        hash = (hash ^ ElementWord(element, word)) * Multiplier;
    return static_cast<std::uint32_t>((hash * Multiplier) >> 58);
}

}  // namespace

std::uint8_t ElementIndex::Add(const TElement& element)
{
    // Probing wraps from slot 63 to 0 and ends at a match or a free slot; one is free because the
    // slots outnumber the elements the index may hold.
    for (std::uint32_t slot = SlotOf(element);; slot = (slot + 1) % Slots) {
        const std::uint8_t held = slots_[slot];
        if (held == 0) {
            elements_[count_] = &element;
            slots_[slot] = static_cast<std::uint8_t>(++count_);
            return static_cast<std::uint8_t>(count_ - 1);
        }
        if (*elements_[held - 1] == element)
            return static_cast<std::uint8_t>(held - 1);
    }
}

}  // namespace AlgebraInternal
