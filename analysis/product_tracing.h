#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/element.h"
#include "analysis/steps_text.h"

// Where a scan of Source found an element: the cycle's number (0 when no
// scanned cycle holds it) and the element's first position in that cycle.
struct TTraceHit {
    std::int32_t CycleIndex = 0;
    std::int32_t Position = 0;
};

// Scans the cycles of Source from number start down to 1 and stops at the
// first that holds x. Appends to steps one pair per cycle scanned: the
// element entering the cycle, a blank, the element leaving it, three blanks.
TTraceHit TraceThrough(std::int32_t start, const TElement& x, TStepsText& steps);

// The image of x under the whole product in Source, the rightmost cycle
// acting first. Adds x's steps line with AddStepLine.
TElement TraceElement(const TElement& x);

// The characters before the first blank, or the whole text without one.
std::string_view FirstWord(std::string_view text);
