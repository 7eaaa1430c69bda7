#pragma once

// The one writer of cycles as text, shared by the main window's results and
// every detail that shows cycles.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace analysis {

// Appends one cycle: "(", the elements separated by single blanks, ")".
// "(a b c)"; "()" when there are none. Elements are written whole.
void AppendCycleText(std::string& text, std::span<const std::string_view> cycle);

// The disjoint-cycle text of the main window: every cycle written by
// AppendCycleText and followed by one blank, "(a b c) (d) "; empty when there
// are no cycles. elements holds the cycles one after the other: cycle i
// from elements[starts[i]] up to the start of the next, the last up to the
// end. starts is increasing, and empty when elements is.
std::string DisjointCyclesText(std::span<const std::string_view> elements,
                               std::span<const std::uint32_t> starts);

}  // namespace analysis
