/*
 * Checks which groups are accepted as cycles. A group passes when it lists distinct elements in
 * one sequence repeated a whole number of times: (1 2 1 2) is two turns of (1 2), while (1 2 1)
 * stops halfway through the second. Groups are judged one by one, so an element may recur in
 * another group, but one bad group refuses the product.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/cycle_check.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

using CycleCheckTest = AnalysisTest;

TEST_F(CycleCheckTest, AcceptsExactlyTheCyclesWrittenOutOnceOrMore)
{
    const struct {
        std::string text;
        bool accepted;
    } cases[] = {
        {"", true},
        {"()", true},
        {"(1)", true},
        {"(x)", true},
        {"(1 1)", true},
        {"(1 1 1)", true},
        {"(1 2 3)", true},
        {"(2 3 1)", true},
        {"(1 2 1 2)", true},
        {"(2 3 1 2 3 1)", true},
        {"(1 2 3 1 2 3)", true},
        {"(a A)", true},
        {"(1 2)(2 1)", true},
        {"(1 2)(1 2)", true},
        {"(1)(1 2)", true},
        {"(1 2)(1)", true},
        {"(1)(2)(1 2 1 2)", true},
        {"(1 2 1)", false},
        {"(1 2 1 3)", false},
        {"(1 2 3 1 2)", false},
        {"(1 2 3 2)", false},
        {"(a A a)", false},
        {"(1 1 2)", false},
        {"(1 2 3)(1 2 1)", false},
        {"(1 2 1)(1 2 3)", false},
        {"()(x)(1 2 1)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Reading must succeed first, as it fills the Source that is checked.
        ASSERT_TRUE(Read(c.text));
        EXPECT_EQ(CheckCycles(Source), c.accepted);
    }
}

TEST_F(CycleCheckTest, LeavesSourceUnchanged)
{
    ASSERT_TRUE(Read("(1 2 1)(a b)"));
    const auto before = SourceGroups();
    EXPECT_FALSE(CheckCycles(Source));
    EXPECT_EQ(SourceGroups(), before);
}

}  // namespace
