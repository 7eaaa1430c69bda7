#pragma once

// The verdicts the checks of other answers give, worded from the
// catalogue. Plain C++, no state.

#include <string>
#include <vector>

#include "algebra/permutation.h"
#include "verification/verdict.h"

namespace verification {

AnswerVerdict RightAnswer();
// RightBut, its notes joined in the message.
AnswerVerdict RightAnswerBut(std::vector<std::string> notes);
// Wrong, with the mistake's row of the catalogue filled with args.
AnswerVerdict WrongAnswer(AnswerMistake mistake, std::initializer_list<std::string_view> args = {});
// Wrong with Convention, worded for the reading the task was meant in.
AnswerVerdict WrongConvention(algebra::Permutation::Reading reading);

algebra::Permutation::Reading OtherReading(algebra::Permutation::Reading reading);

}  // namespace verification
