#pragma once

// A task's top-level factors: the terms of its outermost product, each a
// cycle, a name, a one-line bracket, a power, a commutator or a bracket
// that groups, as a student applies them one after the other. Plain C++,
// no state.

#include <cstdint>
#include <string_view>
#include <vector>

#include "algebra/permutation.h"
#include "base/outcome.h"
#include "workbench/notation.h"
#include "workbench/notation_value.h"

namespace verification {

// What a factor is, for the words that name it.
enum class FactorKind : std::uint8_t { Cycle, Name, Identity, Other };

struct TaskFactor {
    FactorKind Kind = FactorKind::Other;
    // Its steps: Steps[FirstStep .. EndStep) of the parsed task.
    std::uint32_t FirstStep = 0;
    std::uint32_t EndStep = 0;
    // Its text as written, with the brackets that group it and its
    // exponent: "(1 2 3)^2", "[a b]".
    workbench::TextSpan Text;
};

// The factors of expression in written order: the operands of its
// outermost products, taken apart as far as they are products not closed
// in brackets. A bracket around the whole expression is looked through, so
// "[(1 2)(2 3)]" has two factors; "[(1 2)(2 3)] (1 3)" has two as well, the
// first the bracket. O(steps + text length).
std::vector<TaskFactor> TopLevelFactors(const workbench::ParsedExpression& expression);

// The value of each factor, in written order, on points (which hold every
// point of expression); a fault, at the name's position, for a name lookup
// refuses.
base::Outcome<std::vector<algebra::Permutation>> FactorValues(const workbench::ParsedExpression& expression,
                                                              const std::vector<TaskFactor>& factors,
                                                              const algebra::SharedPoints& points,
                                                              algebra::Permutation::Reading reading,
                                                              const workbench::NameLookup& lookup);

}  // namespace verification
