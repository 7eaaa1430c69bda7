#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/cycle_tables.h"
#include "analysis/element_index.h"
#include "analysis/result_view.h"

namespace analysis {

// The image of x under the whole product in Source, the rightmost cycle
// acting first. Adds x's steps line to the view with AddStepLine: one pair
// per cycle, from the rightmost to the leftmost (the element entering the
// cycle, a blank, the element leaving it, three blanks), cut at 255
// characters (before a UTF-8 character the cut would split), then ">  " as
// far as it fits within the 255, x, a blank and the image.
// Source must hold at least one cycle.
TElement TraceElement(ResultView& view, const TCycleList& Source, const TElement& x);

// Where the elements of Source stand in each of its cycles, worked out
// once for tracing every element through the same Source, as the
// disjoint-cycle builder does: each cycle's scan then becomes a look-up.
// Source must hold at most ElementIndex::Capacity distinct elements, and
// must outlive this and stay as it is.
class SourcePositions {
public:
    explicit SourcePositions(const TCycleList& Source);

    // The number of x among Source's elements; NotHeld when none is x.
    std::uint8_t NumberOf(const TElement& x) const;
    // The element in slot position of cycle k, as a number.
    std::uint8_t NumberAt(std::int32_t k, std::int32_t position) const
    {
        return numbers_[k - 1][position - 1];
    }
    // The first position of the element numbered number in cycle k, 0 when
    // the cycle does not hold it: what FindElement gives.
    std::int32_t PositionIn(std::int32_t k, std::uint8_t number) const { return positions_[k - 1][number]; }

    static constexpr std::uint8_t NotHeld = ElementIndex::Capacity;

private:
    ElementIndex index_;
    std::uint8_t numbers_[TCycleList::Capacity][TCycle::Capacity];
    std::uint8_t positions_[TCycleList::Capacity][ElementIndex::Capacity + 1];  // the last: NotHeld's
};

// TraceElement with each cycle's scan answered by positions, made from the
// same Source: the same image and the same steps line.
TElement TraceElement(ResultView& view, const TCycleList& Source, const SourcePositions& positions,
                      const TElement& x);

// The characters before the first blank, or the whole text without one.
std::string_view FirstWord(std::string_view text);

}  // namespace analysis
