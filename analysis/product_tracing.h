#pragma once

#include <string_view>

#include "analysis/cycle_tables.h"
#include "analysis/result_view.h"

// The image of x under the whole product in Source, the rightmost cycle
// acting first. Adds x's steps line to the view with AddStepLine: one pair
// per cycle, from the rightmost to the leftmost (the element entering the
// cycle, a blank, the element leaving it, three blanks), cut at 255
// characters (before a UTF-8 character the cut would split), then ">  " as
// far as it fits within the 255, x, a blank and the image.
// Source must hold at least one cycle.
TElement TraceElement(ResultView& view, const TCycleList& Source, const TElement& x);

// The characters before the first blank, or the whole text without one.
std::string_view FirstWord(std::string_view text);
