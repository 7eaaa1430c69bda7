#pragma once

// Numbers distinct elements, for the stages of the analysis and the
// algebra that would otherwise compare elements over and over.

#include <cstdint>

#include "analysis/cycle_tables.h"

namespace analysis {

// The distinct elements met so far, numbered from 0 in the order they were
// first added. Holds at most TCycle::Capacity elements, as many as a cycle
// or an accepted product has; looking one up is a hash and, mostly, one
// compare of a word.
class ElementIndex {
public:
    static constexpr std::int32_t Capacity = TCycle::Capacity;
    // What Add gives for a new element when the index is full.
    static constexpr std::uint8_t Full = 0xFF;

    // The number of element, adding it when it is new; Full, adding
    // nothing, when it is new and Capacity elements are held. element must
    // outlive the index. Inline: a product's up to 900 elements pass
    // through here.
    std::uint8_t Add(const TElement& element)
    {
        const std::uint64_t first = ElementWord(element, 0);
        const std::uint32_t slot = SlotFor(element, first);
        if (slots_[slot] != 0)
            return static_cast<std::uint8_t>(slots_[slot] - 1);
        if (count_ == Capacity)
            return Full;
        elements_[count_] = &element;
        firstWords_[slot] = first;
        slots_[slot] = static_cast<std::uint8_t>(++count_);
        return static_cast<std::uint8_t>(count_ - 1);
    }

    // The number of element; Full when it is not held.
    std::uint8_t Find(const TElement& element) const
    {
        const std::uint32_t slot = SlotFor(element, ElementWord(element, 0));
        return slots_[slot] != 0 ? static_cast<std::uint8_t>(slots_[slot] - 1) : Full;
    }

    std::int32_t Count() const { return count_; }
    const TElement& Element(std::int32_t number) const { return *elements_[number]; }

private:
    // Twice the capacity and a power of two, so that probes stay short.
    static constexpr std::uint32_t Slots = 64;

    static constexpr std::uint64_t FirstWordCharacters = 7;

    // The top six bits of a multiplicative hash of the element's first
    // word, its length and first seven characters, which tell most elements
    // apart; those that share it only probe a little further.
    static std::uint32_t SlotOf(std::uint64_t firstWord)
    {
        return static_cast<std::uint32_t>((firstWord * 0x9E3779B97F4A7C15u) >> 58);
    }

    // The slot holding element, or the free slot where it would go.
    std::uint32_t SlotFor(const TElement& element, std::uint64_t first) const
    {
        for (std::uint32_t slot = SlotOf(first);; slot = (slot + 1) % Slots) {
            const std::uint8_t held = slots_[slot];
            // The first word holds the length in its low byte: up to seven
            // characters it holds the whole element, the rest being zeros.
            if (held == 0 || (firstWords_[slot] == first &&
                              ((first & 0xFF) <= FirstWordCharacters || *elements_[held - 1] == element)))
                return slot;
        }
    }

    const TElement* elements_[Capacity];
    std::uint8_t slots_[Slots] = {};  // an element's number + 1; 0 for a free slot
    std::uint64_t
        firstWords_[Slots];  // the first word of each held slot's element, compared before the element
    std::int32_t count_ = 0;
};

}  // namespace analysis
