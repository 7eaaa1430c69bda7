#pragma once

// The student's own steps: for some elements, the value after each of the
// task's top-level factors in the order they act, one element a line,
// checked against the task. Plain C++, no state.
//
// A line is the element, then its values: "1 2 2 3", "1 → 2 → 2 → 3",
// "1 -> 2 -> 2 -> 3"; blanks and commas separate values, and an arrow
// stands between two values.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/permutation.h"
#include "base/outcome.h"
#include "verification/verdict.h"
#include "workbench/notation.h"

namespace verification {

inline constexpr std::size_t MaxTraceLines = workbench::MaxBenchPoints;
inline constexpr std::size_t MaxTraceLineBytes = workbench::MaxExpressionBytes;

// The task's factors in the order they act.
struct ActingFactors {
    std::vector<algebra::Permutation> Values;  // all on one PointSet
    std::vector<std::string> Texts;            // as written: "(2 3)"
    std::vector<std::string> Descriptions;     // "il ciclo (2 3)", "la permutazione a"
};

// text cut into lines at each '\n', a '\r' before it dropped.
std::vector<std::string> TraceLines(std::string_view text);

// Each line that is not blank checked against factors, whose values are on
// points: its element must be one of points; its first value that differs
// from the task's is named with the factor that gives it; a line with too
// few or too many values is wrong at the first step missing or the first
// in excess. A fault (Field passaggi, Line from 1, Position in the line)
// for more than MaxTraceLines lines, a line over MaxTraceLineBytes, a value
// over workbench::MaxElementBytes, an arrow without a value on each side
// and an element that is no point. O(length of the lines + lines ×
// factors).
base::Outcome<std::vector<StepCheck>> CheckTrace(const std::vector<std::string>& lines,
                                                 const ActingFactors& factors,
                                                 const algebra::PointSet& points);

}  // namespace verification
