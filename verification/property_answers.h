#pragma once

// The checks of an answer that is a property of a task's value: its
// order, its parity, its cycle type. One call, one check. Plain C++, no
// state.

#include <string_view>

#include "base/outcome.h"
#include "verification/setting.h"
#include "verification/verdict.h"

namespace verification {

// Each takes task, an expression in the bench's notation read in the
// setting's reading, and the student's answer. Its value lives on the
// points of the setting and the task together; the cycle type counts the
// fixed ones. A fault (Field compito) for a task the bench would refuse,
// and one (Field risposta, at the first character that does not fit) for
// an answer that is not of the kind asked. Linear in the texts and the
// points.

// answer: a positive integer in decimal, blanks around it allowed, of any
// size. Wrong with Convention when it is the order of the task in the
// other reading, SummedLengths when it is the sum of the lengths of the
// cycles (with or without the 1-cycles), WrongOrder otherwise.
base::Outcome<AnswerVerdict> CheckOrder(std::string_view task, std::string_view answer,
                                        const Setting& setting);

// answer: "Pari" or "Dispari", in any case. Wrong with WrongParity.
base::Outcome<AnswerVerdict> CheckParity(std::string_view task, std::string_view answer,
                                         const Setting& setting);

// answer: the cycle lengths, positive integers separated by commas or
// blanks, in square brackets or not: "[3, 2, 1]", "3 2 1"; "[]" for no
// points. Right in any order with the 1-cycles counted; RightBut when the
// lengths are not in non-increasing order or no 1 is written though there
// are fixed points. Wrong with Convention when it is the type of the task
// in the other reading, FixedPointsCount when only the number of 1s
// differs, WrongCycleType otherwise.
base::Outcome<AnswerVerdict> CheckCycleType(std::string_view task, std::string_view answer,
                                            const Setting& setting);

}  // namespace verification
