/*
 * Checks the fixed-size tables under the analysis: elements, cycles of elements and the image of a
 * position within a cycle. Positions count from 1, which leaves 0 free to mean not found.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "analysis/analysis.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

TCycle CycleOf(std::initializer_list<std::string> elements)
{
    TCycle cycle{};
    // The count is raised before it is used as a position, so the first element lands at 1.
    for (const std::string& element : elements)
        cycle.Item(++cycle.Count) = TElement(element);
    return cycle;
}

TEST(ElementTest, StoringKeepsAtMostThirtyCharacters)
{
    const std::string thirty(30, 'a');
    EXPECT_EQ(TElement(thirty + "b").Text(), thirty);
    EXPECT_EQ(TElement(thirty + "b").Length, 30);
    EXPECT_EQ(TElement("abc").Text(), "abc");
    EXPECT_EQ(TElement("").Length, 0);
}

TEST(ElementTest, EqualityIsByteExactAndCaseSensitive)
{
    EXPECT_EQ(TElement("abc"), TElement("abc"));
    EXPECT_FALSE(TElement("1") == TElement("01"));
    EXPECT_FALSE(TElement("a") == TElement("A"));
    EXPECT_FALSE(TElement("ab") == TElement("abc"));
    // The explicit length keeps the NUL as a second character, so the two differ in length.
    EXPECT_FALSE(TElement(std::string("a\0", 2)) == TElement("a"));
    EXPECT_FALSE(TElement("\xe0") == TElement("\xc0"));
}

TEST(ElementTest, AValueStoredOverALongerOneLeavesNoTrace)
{
    TElement element(std::string(30, 'z'));
    element = TElement("z");
    EXPECT_EQ(element, TElement("z"));
}

TEST(FindElementTest, GivesTheFirstMatchingPositionOrZero)
{
    const TCycle repeated = CycleOf({"1", "2", "1", "2"});
    EXPECT_EQ(FindElement(repeated, TElement("1")), 1);
    EXPECT_EQ(FindElement(repeated, TElement("2")), 2);
    EXPECT_EQ(FindElement(repeated, TElement("3")), 0);
    EXPECT_EQ(FindElement(CycleOf({}), TElement("1")), 0);
    EXPECT_EQ(FindElement(CycleOf({"01"}), TElement("1")), 0);
    EXPECT_EQ(FindElement(CycleOf({"A"}), TElement("a")), 0);

    // The value sought is itself cut to thirty characters when stored, so it matches the element
    // at position 2.
    const std::string thirty(30, 'q');
    EXPECT_EQ(FindElement(CycleOf({"x", thirty}), TElement(thirty + "r")), 2);
}

using ImageInCycleTest = AnalysisTest;

TEST_F(ImageInCycleTest, GivesTheNextSlotWrappingToTheFirst)
{
    Source.Count = 3;
    Source.Cycle(1) = CycleOf({"1", "2", "3"});
    Source.Cycle(2) = CycleOf({"x"});
    // The image is the next slot, even in a cycle written out twice: position 2 gives the 1 in
    // slot 3, the same element as wrapping after one turn.
    Source.Cycle(3) = CycleOf({"1", "2", "1", "2"});
    EXPECT_EQ(ImageInCycle(Source, 1, 1).Text(), "2");
    EXPECT_EQ(ImageInCycle(Source, 1, 3).Text(), "1");
    EXPECT_EQ(ImageInCycle(Source, 2, 1).Text(), "x");
    EXPECT_EQ(ImageInCycle(Source, 3, 2).Text(), "1");
}

}  // namespace
