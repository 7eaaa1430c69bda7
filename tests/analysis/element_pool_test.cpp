/*
 * Checks how CollectElements gathers the distinct elements of Source into Pool, and how
 * PoolRemoveAt and PoolRemove take one out again. Slots count from 1, and Pool.Count alone tells
 * how many are in use. A test either parses a text into Source with Read or loads Pool directly
 * with FillPool, calls the function under test, and compares what PoolElements lists, in slot
 * order, with the expected names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/element_pool.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

std::vector<std::string> PoolElements(const TCycle& Pool)
{
    std::vector<std::string> elements;
    for (std::int32_t position = 1; position <= Pool.Count; ++position)
        elements.emplace_back(Pool.Item(position).Text());
    return elements;
}

void FillPool(TCycle& Pool, const std::vector<std::string>& elements)
{
    // Count must be zero before the loop, whose first ++Count then writes slot 1. Elements of a
    // longer earlier pool stay in the slots past Count, where PoolElements does not look.
    Pool.Count = 0;
    for (const std::string& element : elements)
        Pool.Item(++Pool.Count) = TElement(element);
}

std::string Numbers(int from, int to)
{
    std::string text;
    // A blank goes before each number but the first: Numbers(1, 3) gives "1 2 3".
    for (int i = from; i <= to; ++i)
        text += (i > from ? " " : "") + std::to_string(i);
    return text;
}

using ElementPoolTest = AnalysisTest;

TEST_F(ElementPoolTest, CollectsDistinctElementsInOrderOfFirstAppearance)
{
    std::vector<std::string> oneToThirty;
    for (int i = 1; i <= 30; ++i)
        oneToThirty.push_back(std::to_string(i));
    const struct {
        std::string text;
        std::vector<std::string> pool;
    } cases[] = {
        {"", {}},
        {"()", {}},
        {"(1 2)(2 3)", {"1", "2", "3"}},
        {"(b a)(a c)(b)", {"b", "a", "c"}},
        {"(1 2 1 2)", {"1", "2"}},
        {"(a A)", {"a", "A"}},
        {"(" + Numbers(1, 30) + ")", oneToThirty},
        {"(" + Numbers(1, 15) + ")(" + Numbers(16, 30) + ")", oneToThirty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Pool.Count = 7;  // a stale count from an earlier run must not matter
        ASSERT_TRUE(Read(c.text));
        EXPECT_TRUE(CollectElements(Source, Pool));
        EXPECT_EQ(PoolElements(Pool), c.pool);
    }
}

TEST_F(ElementPoolTest, RefusesAThirtyFirstDistinctElement)
{
    // The 30 of the second group is in the pool already and takes no slot; 31 is the first element
    // without room, so Count stays at 30.
    ASSERT_TRUE(Read("(" + Numbers(1, 30) + ")(30 31)"));
    EXPECT_FALSE(CollectElements(Source, Pool));
    EXPECT_EQ(Pool.Count, 30);
}

TEST_F(ElementPoolTest, RemovingMovesTheLastSlotIntoTheHole)
{
    // Taking index 1 from a b c d puts d into slot 1 and leaves d b c. Taking the last index moves
    // nothing and only shortens the pool.
    const struct {
        std::vector<std::string> pool;
        int index;
        std::vector<std::string> after;
    } byIndex[] = {
        {{"a", "b", "c", "d"}, 1, {"d", "b", "c"}},
        {{"a", "b", "c", "d"}, 4, {"a", "b", "c"}},
        {{"a", "b", "c"}, 1, {"c", "b"}},
        {{"a", "b", "c"}, 3, {"a", "b"}},
        {{"a"}, 1, {}},
    };
    for (const auto& c : byIndex) {
        FillPool(Pool, c.pool);
        PoolRemoveAt(Pool, c.index);
        EXPECT_EQ(PoolElements(Pool), c.after);
    }

    FillPool(Pool, {"a", "b", "c"});
    PoolRemove(Pool, TElement("b"));
    EXPECT_EQ(PoolElements(Pool), (std::vector<std::string>{"a", "c"}));
    FillPool(Pool, {"a", "b", "c"});
    PoolRemove(Pool, TElement("a"));
    EXPECT_EQ(PoolElements(Pool), (std::vector<std::string>{"c", "b"}));
}

// The guards must not report success: the program ends with a failure
// status and says nothing.
TEST_F(ElementPoolTest, GuardsEndTheProgramWithAFailureStatus)
{
    // This style runs the test program afresh for each death test instead of only forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FillPool(Pool, {"a", "b"});
    // The pattern "^$" demands an empty error stream, and EXPECT_DEATH fails on exit status 0.
    // Index 0 lies just below the first slot.
    EXPECT_DEATH(PoolRemoveAt(Pool, 0), "^$");
    EXPECT_DEATH(PoolRemoveAt(Pool, -1), "^$");
    EXPECT_DEATH(PoolRemove(Pool, TElement("z")), "^$");
    // Upper and lower case differ, so "A" is as absent from this pool as "z".
    EXPECT_DEATH(PoolRemove(Pool, TElement("A")), "^$");
}

}  // namespace
