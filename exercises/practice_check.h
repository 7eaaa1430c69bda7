#pragma once

// A student's answer to one exercise, checked as the practice mode checks
// it: through verification/'s checks wherever the answer is a permutation,
// an order, a parity, a cycle type, a conjugator or a solution, so that a
// wrong answer gets its diagnosis; against the exercise's own answer for
// the counts and the membership. Plain C++, no state.

#include <optional>
#include <string_view>

#include "base/outcome.h"
#include "exercises/exercise.h"
#include "exercises/options.h"
#include "verification/permutation_check.h"

namespace exercises {

struct PracticeCheck {
    // The kinds whose answer is one permutation: the task the answer was
    // checked against, and the full check with its first wrong element.
    std::optional<verification::PermutationTask> Task;
    std::optional<base::Outcome<verification::PermutationVerdict>> Permutation;
    // The other kinds.
    std::optional<base::Outcome<verification::AnswerVerdict>> Other;
    // The answer, to place a fault of Other in.
    std::string Answer;

    // Whether the answer is right, written as the textbooks do or not.
    bool Right() const;
};

// answer to exercise, made with options (their convention and degree rule
// the check). Any text: one that cannot be read is a wrong answer with a
// fault that says why. O(the exercise's size and the answer's).
PracticeCheck CheckPracticeAnswer(const Exercise& exercise, const Options& options, std::string_view answer);

}  // namespace exercises
