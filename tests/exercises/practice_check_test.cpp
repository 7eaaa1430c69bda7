// The practice mode's check of an answer, on seeded exercises of every kind:
// the exercise's own answer is right, in either convention, and the answer
// of a neighbouring exercise of the same kind is wrong wherever the two
// differ.

#include <gtest/gtest.h>

#include <string>

#include "exercises/practice_check.h"
#include "exercises/sheet.h"

using namespace exercises;

namespace {

TEST(PracticeCheckTest, EveryKindTakesItsOwnAnswerAndRefusesAnother)
{
    for (const auto convention :
         {algebra::Permutation::Reading::RightToLeft, algebra::Permutation::Reading::LeftToRight})
        for (const Kind kind : AllKinds)
            for (const std::int32_t level : {1, 3}) {
                Options options;
                options.Kinds = {kind};
                options.Level = level;
                options.Degree = 6;
                options.Convention = convention;
                options.Seed = 20261217;
                for (std::size_t i = 1; i <= 4; ++i) {
                    const Exercise exercise = *MakeExercise(options, i);
                    const Exercise other = *MakeExercise(options, i + 4);
                    SCOPED_TRACE(std::string(KindName(kind)) + " " + std::to_string(i) + ": " +
                                 AnswerText(exercise));
                    // Every accepted answer is, and a root exercise accepts
                    // each of its solutions.
                    for (const std::string& accepted : exercise.Accepted)
                        EXPECT_TRUE(CheckPracticeAnswer(exercise, options, accepted).Right()) << accepted;
                    EXPECT_TRUE(CheckPracticeAnswer(exercise, options, AnswerText(exercise)).Right() ||
                                kind == Kind::Root || kind == Kind::Conjugator);
                    const std::string wrong = AnswerText(other);
                    if (std::find(exercise.Accepted.begin(), exercise.Accepted.end(), wrong) ==
                            exercise.Accepted.end() &&
                        wrong != AnswerText(exercise)) {
                        EXPECT_FALSE(CheckPracticeAnswer(exercise, options, wrong).Right()) << wrong;
                    }
                }
            }
}

TEST(PracticeCheckTest, AnUnreadableAnswerIsWrongAndSaysWhy)
{
    Options options;
    options.Kinds = {Kind::Product};
    const Exercise exercise = *MakeExercise(options, 1);
    const PracticeCheck check = CheckPracticeAnswer(exercise, options, "(1 2");
    EXPECT_FALSE(check.Right());
    ASSERT_TRUE(check.Permutation && !*check.Permutation);
    EXPECT_EQ(check.Permutation->Error().Field, "risposta");
}

}  // namespace
