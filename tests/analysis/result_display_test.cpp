/*
 * Checks what ShowResults writes to the view, and the summary it returns, for lists of disjoint
 * cycles built by hand. ListOf turns nested vectors into a TCycleList, so no text is parsed and no
 * analysis runs before it. The recorded calls then show the texts and their order, and Gcd and Lcm
 * are tested on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/result_display.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

TCycleList ListOf(const std::vector<std::vector<std::string>>& cycles)
{
    TCycleList list{};
    for (const auto& elements : cycles) {
        // Both counts start at zero through the braces above, and each ++Count opens the next
        // slot, counted from 1.
        TCycle& cycle = list.Cycle(++list.Count);
        for (const std::string& element : elements)
            cycle.Item(++cycle.Count) = TElement(element);
    }
    return list;
}

std::vector<std::string> Names(int from, int to)
{
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
        names.push_back("n" + std::to_string(i));
    return names;
}

using ResultDisplayTest = AnalysisTest;

TEST_F(ResultDisplayTest, WritesCyclesParityAndOrder)
{
    // Parity follows the number of cycles of even length, and order is the least common multiple
    // of the lengths. Lengths 3 and 2 give one even cycle, "Dispari", and 6; lengths 4 and 2 give
    // two, "Pari", and 4. The text ends each cycle with a blank, the last one too.
    const struct {
        std::vector<std::vector<std::string>> cycles;
        std::string text, parity, order;
    } cases[] = {
        {{}, "", "Pari", "1"},
        {{{"x"}}, "(x) ", "Pari", "1"},
        {{{"1"}, {"2"}}, "(1) (2) ", "Pari", "1"},
        {{{"1", "2"}}, "(1 2) ", "Dispari", "2"},
        {{{"1", "2", "3"}}, "(1 2 3) ", "Pari", "3"},
        {{{"a", "b"}, {"d", "c"}}, "(a b) (d c) ", "Pari", "2"},
        {{{"1", "2", "3"}, {"5", "4"}}, "(1 2 3) (5 4) ", "Dispari", "6"},
        {{{"1", "2", "3", "4"}, {"6", "5"}}, "(1 2 3 4) (6 5) ", "Pari", "4"},
        {{{"abc", "de"}}, "(abc de) ", "Dispari", "2"},
        {{{"4", "5", "6", "7"}, {"1", "2", "3"}}, "(4 5 6 7) (1 2 3) ", "Dispari", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        View.Calls.clear();
        const ResultSummary summary = ShowResults(View, ListOf(c.cycles));
        // Comparing the whole log also fails on an extra call or a changed order.
        EXPECT_EQ(View.Calls,
                  (std::vector<std::string>{"SetDisjointText: " + c.text, "SetParityText: " + c.parity,
                                            "SetOrderText: " + c.order}));
        EXPECT_EQ(summary.EvenParity, c.parity == "Pari");
        EXPECT_EQ(std::to_string(summary.Order), c.order);
    }
}

TEST_F(ResultDisplayTest, ReachesTheLargestOrderOfThirtyElements)
{
    // The lengths 3, 11, 7, 5 and 4 add up to 30 and share no factor, so the order is their
    // product, 4620. Only the 4 is even, hence the odd parity.
    const auto list = ListOf({Names(1, 3), Names(4, 14), Names(15, 21), Names(22, 26), Names(27, 30)});
    ShowResults(View, list);
    EXPECT_EQ(View.ParityText, "Dispari");
    EXPECT_EQ(View.OrderText, "4620");
    EXPECT_EQ(std::count(View.DisjointText.begin(), View.DisjointText.end(), ')'), 5);
    EXPECT_EQ(View.DisjointText.back(), ' ');
}

TEST(OrderArithmeticTest, GcdAndLcm)
{
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_EQ(Gcd(1, 7), 1);
    EXPECT_EQ(Gcd(7, 7), 7);
    EXPECT_EQ(Lcm(1, 1), 1);
    EXPECT_EQ(Lcm(4, 6), 12);
    EXPECT_EQ(Lcm(420, 11), 4620);
}

}  // namespace
