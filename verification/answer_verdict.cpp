/*
 * Builds verdicts as plain values, each with its message already worded; WrongConvention only
 * picks the words and leaves the rest to WrongAnswer.
 */
#include "verification/answer_verdict.h"

#include "verification/catalogue.h"

namespace verification {

AnswerVerdict RightAnswer()
{
    return {Verdict::Right, {}, std::nullopt, Say(Text::Right)};
}

AnswerVerdict RightAnswerBut(std::vector<std::string> notes)
{
    std::string joined;
    for (const std::string& note : notes)
        joined += (joined.empty() ? "" : "; ") + note;
    // joined is complete before notes is moved from, so the message does not depend on the moved
    // vector.
    return {Verdict::RightBut, std::move(notes), std::nullopt, Say(Text::RightBut, {joined})};
}

AnswerVerdict WrongAnswer(AnswerMistake mistake, std::initializer_list<std::string_view> args)
{
    // The mistake's own sentence is filled first and then becomes the argument of the Wrong row,
    // so args must match the holes of the mistake's row.
    return {Verdict::Wrong, {}, mistake, Say(Text::Wrong, {Say(TextOf(mistake), args)})};
}

AnswerVerdict WrongConvention(algebra::Permutation::Reading reading)
{
    const bool rightToLeft = reading == algebra::Permutation::Reading::RightToLeft;
    // The first phrase is the way the answer composed, the opposite of reading; the second is the
    // side that acts first in the task.
    return WrongAnswer(AnswerMistake::Convention,
                       {Say(rightToLeft ? Text::LeftToRightWay : Text::RightToLeftWay),
                        Say(rightToLeft ? Text::RightSide : Text::LeftSide)});
}

algebra::Permutation::Reading OtherReading(algebra::Permutation::Reading reading)
{
    return reading == algebra::Permutation::Reading::RightToLeft ? algebra::Permutation::Reading::LeftToRight
                                                                 : algebra::Permutation::Reading::RightToLeft;
}

}  // namespace verification
