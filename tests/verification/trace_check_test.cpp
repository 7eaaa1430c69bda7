// The student's steps: each line checked through the task's top-level
// factors in the order they act, the first wrong value named with its
// factor, lines too short or too long, and lines that cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "verification/permutation_check.h"
#include "verification/trace_check.h"
#include "workbench/bench.h"

using namespace verification;
using algebra::Permutation;

namespace {

constexpr auto Left = Permutation::Reading::LeftToRight;
// This Right is a reading, in which the rightmost factor acts first. It is unrelated to
// StepCheck's Right, which says whether a line is correct.
constexpr auto Right = Permutation::Reading::RightToLeft;

// The answer is fixed at "()", which is wrong for (1 2)(2 3). The outcome is still Ok, because Ok
// means that task, answer and steps could be read, not that the answer is right.
base::Outcome<PermutationVerdict> WithSteps(const std::string& task, std::vector<std::string> lines,
                                            Permutation::Reading reading = Right)
{
    return CheckPermutation({task, "()", std::move(lines)}, Setting(reading));
}

TEST(TraceCheckTest, EachLineCheckedStepByStep)
{
    // A right line reports step 0 and no factor. Otherwise step counts from 1 in acting order: for
    // "3 2 2", (2 3) correctly sends 3 to 2, then (1 2) should send 2 to 1, so step 2 is named. A
    // short line names the first missing step with its factor; a long one names the first surplus
    // step and no factor.
    const struct {
        std::string task;
        Permutation::Reading reading;
        std::string line;
        bool right;
        std::size_t step;
        std::string factor, message;
    } cases[] = {
        // Right to left, (2 3) acts first.
        {"(1 2)(2 3)", Right, "1 1 2", true, 0, "", "passaggi giusti"},
        {"(1 2)(2 3)", Right, "2 → 3 → 3", true, 0, "", "passaggi giusti"},
        {"(1 2)(2 3)", Right, " 3->2 ->1 ", true, 0, "", "passaggi giusti"},
        {"(1 2)(2 3)", Right, "3, 2, 1", true, 0, "", "passaggi giusti"},
        {"(1 2)(2 3)", Right, "2 2 1", false, 1, "(2 3)", "passo 1: il ciclo (2 3) manda 2 in 3, non in 2"},
        {"(1 2)(2 3)", Right, "3 2 2", false, 2, "(1 2)", "passo 2: il ciclo (1 2) manda 2 in 1, non in 2"},
        // Read left to right, the same line is wrong at once.
        {"(1 2)(2 3)", Left, "1 1 2", false, 1, "(1 2)", "passo 1: il ciclo (1 2) manda 1 in 2, non in 1"},
        {"a^2 id (1 2)", Right, "1 2 3", false, 2, "id", "passo 2: l'identità manda 2 in 2, non in 3"},
        {"a^2 (b c)", Right, "b c c", false, 2, "a^2", "passo 2: il fattore a^2 manda c in b, non in c"},
        {"a b", Right, "x y 3", false, 2, "a", "passo 2: la permutazione a manda y in y, non in 3"},
        {"(1 2)(2 3)", Right, "1 1", false, 2, "(1 2)", "manca il passo 2: il compito ha 2 fattori"},
        {"(1 2)(2 3)", Right, "1", false, 1, "(2 3)", "mancano i passi dal 1 al 2: il compito ha 2 fattori"},
        {"(1 2)", Right, "1", false, 1, "(1 2)", "manca il passo 1: il compito ha un solo fattore"},
        {"(1 2)(2 3)", Right, "1 1 2 2", false, 3, "",
         "il compito ha 2 fattori: dal passo 3 i valori sono in più"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task + ": " + c.line);
        workbench::Bench bench;
        bench.Reading = c.reading;
        // The letters serve both as row names and as points. With a = (a b c), a^2 sends c to b,
        // which is why "b c c" fails at step 2 after (b c) has rightly moved b to c.
        bench.Rows = {{"a", "(a b c)"}, {"b", "(x y)"}};
        const auto verdict =
            CheckPermutation({c.task, "()", {c.line}}, Setting(bench, workbench::EvaluateBench(bench)));
        ASSERT_TRUE(verdict.Ok()) << verdict.Error().Message;
        ASSERT_EQ(verdict->Steps.size(), 1u);
        const StepCheck& check = verdict->Steps[0];
        EXPECT_EQ(check.Line, 1u);
        EXPECT_EQ(check.Right, c.right);
        EXPECT_EQ(check.Step, c.step);
        EXPECT_EQ(check.Factor, c.factor);
        EXPECT_EQ(check.Message, c.message);
    }
}

TEST(TraceCheckTest, BlankLinesAreSkippedButCounted)
{
    // The wrong line is the fourth of the input but only the second check, so Line has to be the
    // number the student sees, not an index into Steps.
    const auto verdict = WithSteps("(1 2)(2 3)", {"1 1 2", "", "   ", "2 2 1"});
    ASSERT_TRUE(verdict.Ok());
    ASSERT_EQ(verdict->Steps.size(), 2u);
    EXPECT_TRUE(verdict->Steps[0].Right);
    EXPECT_EQ(verdict->Steps[1].Line, 4u);
    EXPECT_FALSE(verdict->Steps[1].Right);
    // Empty lines stay in the split and the carriage return is dropped; without the empty entry
    // the later line numbers would shift.
    EXPECT_EQ(TraceLines("1 1 2\r\n\n2 3 3"), (std::vector<std::string>{"1 1 2", "", "2 3 3"}));
}

TEST(TraceCheckTest, LinesThatCannotBeReadAreFaults)
{
    const std::string tooLong(31, 'x');
    // A fault holds its message, the field, a byte offset from 0 and a line from 1. In "1 → → 1"
    // the second arrow is at offset 6, since the first one takes three bytes. One unreadable line
    // fails the whole check, even after a right one. The limits are tested one past their maximum,
    // and a line of blanks is measured before it could be skipped.
    const struct {
        std::vector<std::string> lines;
        base::Fault fault;
    } cases[] = {
        {{"1 1 2", "9 9 9"}, {"L'elemento 9 non compare nel compito", "passaggi", 0, 2}},
        {{"→ 1 1"}, {"Manca un valore prima della freccia", "passaggi", 0, 1}},
        {{"1 → → 1"}, {"Manca un valore prima della freccia", "passaggi", 6, 1}},
        {{"1 -> 1 ->"}, {"Manca un valore dopo la freccia", "passaggi", 7, 1}},
        {{"1 " + tooLong}, {"Elemento troppo lungo: al massimo 30 byte", "passaggi", 2, 1}},
        {std::vector<std::string>(MaxTraceLines + 1, "1 1 2"),
         {"Troppe righe di passaggi: al massimo 256", "passaggi", 0, MaxTraceLines + 1}},
        {{std::string(MaxTraceLineBytes + 1, ' ')},
         {"Riga di passaggi troppo lunga: al massimo 100000 byte", "passaggi", MaxTraceLineBytes, 1}},
    };
    for (const auto& c : cases) {
        // One case has a line of over 100000 bytes, so the trace shows only its first 20.
        SCOPED_TRACE(c.lines.front().substr(0, 20));
        const auto verdict = WithSteps("(1 2)(2 3)", c.lines);
        ASSERT_FALSE(verdict.Ok());
        EXPECT_EQ(verdict.Error(), c.fault);
    }
}

}  // namespace
