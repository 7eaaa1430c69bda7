/*
 * Checks how a product is turned into disjoint cycles. The text is read into Source, its distinct
 * elements are collected into the pool, and the builder takes them out while it writes the cycles
 * and one step line for each element. Each new cycle opens with whatever the pool's first slot
 * then holds, so the order of the cycles is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/disjoint_builder.h"
#include "analysis/element_pool.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

using Cycles = std::vector<std::vector<std::string>>;

// The element each steps line starts with.
std::vector<std::string> StepsElements(const std::vector<std::string>& steps)
{
    std::vector<std::string> elements;
    for (const std::string& line : steps)
        elements.push_back(line.substr(0, line.find(' ')));
    return elements;
}

std::vector<std::string> Flatten(const Cycles& cycles)
{
    std::vector<std::string> all;
    for (const auto& cycle : cycles)
        all.insert(all.end(), cycle.begin(), cycle.end());
    return all;
}

using DisjointBuilderTest = AnalysisTest;

TEST_F(DisjointBuilderTest, OpensEachCycleFromThePoolsFirstSlot)
{
    // After 1 is taken, the last element moves to the front each time, so the fixed points come
    // out as 1, 30, 29 and so on down to 2.
    Cycles thirtyFixedPoints = {{"1"}};
    std::string thirtyGroups = "(1)";
    for (int i = 30; i >= 2; --i)
        thirtyFixedPoints.push_back({std::to_string(i)});
    for (int i = 2; i <= 30; ++i)
        thirtyGroups += "(" + std::to_string(i) + ")";

    const struct {
        std::string text;
        Cycles cycles;
    } cases[] = {
        {"", {}},
        {"()", {}},
        {"(x)", {{"x"}}},
        {"(1 1)", {{"1"}}},
        {"(1 2)(1 2)", {{"1"}, {"2"}}},
        {"(1 2)(2 3)", {{"1", "2", "3"}}},
        {"(1 2)(3 4)(5 6)", {{"1", "2"}, {"6", "5"}, {"4", "3"}}},
        {"(1 2 3)(4)", {{"1", "2", "3"}, {"4"}}},
        {"(1 2 3 4)(5 6)", {{"1", "2", "3", "4"}, {"6", "5"}}},
        {"(b a)(a c)(b)", {{"b", "a", "c"}}},
        {"(1 2 3 4 5 6)(1 3 5)", {{"1", "4", "5", "2", "3", "6"}}},
        {"(1)(2)(3)(4)(5)", {{"1"}, {"5"}, {"4"}, {"3"}, {"2"}}},
        {"()(a b)", {{"a", "b"}}},
        {thirtyGroups, thirtyFixedPoints},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Read(c.text));
        // The builder empties the pool, so it has to be filled again for each text.
        ASSERT_TRUE(CollectElements(Source, Pool));
        // The view outlives each case, and old step lines would mix with the new ones.
        View.Steps.clear();
        BuildDisjointCycles(View, Source, Pool, Disjoint);
        EXPECT_EQ(GroupsOf(Disjoint), c.cycles);
        EXPECT_EQ(StepsElements(View.Steps), Flatten(c.cycles));
        EXPECT_EQ(Pool.Count, 0);
    }
}

}  // namespace
