// The view that keeps a run's results as a window's fields would.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "algebra/result_capture.h"
#include "analysis/analysis.h"

using namespace analysis;
using namespace algebra;

namespace {

using testing::ElementsAre;

TEST(ResultCaptureTest, KeepsEveryResultOfAnAcceptedRun)
{
    ResultCapture capture("(1 2)(2 3)");
    EXPECT_TRUE(RunAnalysis(capture));
    EXPECT_EQ(capture.Status, "Nessun errore");
    EXPECT_EQ(capture.DisjointText, "(1 2 3) ");
    EXPECT_EQ(capture.ParityText, "Pari");
    EXPECT_EQ(capture.OrderText, "3");
    // Each line follows one element through the groups from the right: 1 is fixed by (2 3), then
    // (1 2) takes it to 2, so the whole maps 1 to 2.
    EXPECT_THAT(capture.Steps, ElementsAre("1 1   1 2   >  1 2", "2 3   3 3   >  2 3", "3 2   2 1   >  3 1"));
}

TEST(ResultCaptureTest, ARefusedRunChangesOnlyTheStatus)
{
    ResultCapture capture("(a b)");
    // This accepted run supplies the results that the refused ones must leave in place; the same
    // capture serves throughout, with only its input replaced.
    RunAnalysis(capture);
    for (const std::string text : {"(a b", "(1 2 1)", "((a))"}) {
        SCOPED_TRACE(text);
        capture.Input = text;
        EXPECT_FALSE(RunAnalysis(capture));
        EXPECT_NE(capture.Status, "Nessun errore");
        EXPECT_EQ(capture.DisjointText, "(a b) ");
        EXPECT_EQ(capture.ParityText, "Dispari");
        EXPECT_EQ(capture.OrderText, "2");
        EXPECT_THAT(capture.Steps, ElementsAre("a b   >  a b", "b a   >  b a"));
    }
    // Empty text is accepted, not refused, so it does replace the old results, with those of the
    // identity: no cycles, even, order 1.
    capture.Input = "";
    EXPECT_TRUE(RunAnalysis(capture));
    EXPECT_EQ(capture.Status, "Nessun errore");
    EXPECT_EQ(capture.DisjointText, "");
    EXPECT_EQ(capture.ParityText, "Pari");
    EXPECT_EQ(capture.OrderText, "1");
    EXPECT_TRUE(capture.Steps.empty());
}

}  // namespace
