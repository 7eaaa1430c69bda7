#pragma once

// The checks of an answer that is a permutation solving something: a
// conjugator of x to y, a solution of p x r = q or of x^k = q. Right when
// it does what it is asked, whichever of the answers it is. One call, one
// check. Plain C++, no state.

#include <cstdint>
#include <string_view>

#include "base/outcome.h"
#include "verification/setting.h"
#include "verification/verdict.h"

namespace verification {

// The answer to an equation that has no solution.
inline constexpr std::string_view NoSolutionAnswer = "nessuna";

// Every field but the answer is an expression in the bench's notation, read
// in the setting's reading; the answer is cycles, as for CheckPermutation.
// The values live on the points of the setting and every field together.
// A fault for a field that cannot be read, at its key (workbench::field's
// x, y, p, r, q, and risposta); for the first point past
// workbench::MaxBenchPoints. Linear in the texts and the points.

// Right when σ x σ⁻¹ = y, the products read in the setting's reading.
// Wrong with NotConjugate when x and y have different cycle types (no σ
// works), InverseConjugator when σ⁻¹ x σ = y, NotConjugator otherwise,
// saying what σ x σ⁻¹ is.
base::Outcome<AnswerVerdict> CheckConjugator(std::string_view x, std::string_view y, std::string_view answer,
                                             const Setting& setting);

// Right when p x r = q; a blank p or r is the identity. Wrong with
// Convention when it solves the equation read in the other reading,
// NotSolution otherwise, saying what p x r is.
base::Outcome<AnswerVerdict> CheckProductEquation(std::string_view p, std::string_view r, std::string_view q,
                                                  std::string_view answer, const Setting& setting);

// Right when x^k = q, or when the answer is NoSolutionAnswer (or "nessuna
// soluzione"; any case, blanks around) and no x has x^k = q
// (workbench::FindRoots). Wrong with SolutionExists for that answer when
// there is one; NoSolution, with the reason, for a permutation when there
// is none; Convention when x^k is q read in the other reading;
// NotSolution otherwise, saying what x^k is. Any 64-bit k.
base::Outcome<AnswerVerdict> CheckRoot(std::int64_t k, std::string_view q, std::string_view answer,
                                       const Setting& setting);

}  // namespace verification
