// The details written as the details window and the command line show
// them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "algebra/permutation_details.h"

using namespace algebra;

namespace {

using Strings = std::vector<std::string>;

TEST(TextFormatTest, CycleTypeInBracketsWithCommas)
{
    const struct {
        std::vector<std::int32_t> cycleType;
        std::string text;
    } cases[] = {
        {{}, "[]"}, {{1}, "[1]"}, {{3, 2, 1}, "[3, 2, 1]"}, {{30}, "[30]"}, {{12, 1, 1}, "[12, 1, 1]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CycleTypeText(c.cycleType), c.text);
}

TEST(TextFormatTest, ElementsJoinedByOneBlank)
{
    const struct {
        Strings elements;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{"x"}, "x"},
        {{"6", "7", "α"}, "6 7 α"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinedText(c.elements), c.text);
}

TEST(TextFormatTest, TwoLineRowsAlignColumnsByCharacters)
{
    const struct {
        Strings top, bottom;
        std::string topRow, bottomRow;
    } cases[] = {
        {{}, {}, "", ""},
        {{"1", "2", "3"}, {"2", "3", "1"}, "1 2 3", "2 3 1"},
        // Each column as wide as its wider entry; no trailing blanks.
        {{"9", "10"}, {"10", "9"}, "9  10", "10 9"},
        {{"1", "100", "2"}, {"100", "2", "1"}, "1   100 2", "100 2   1"},
        // A character of two or three bytes takes one cell.
        {{"α", "βγ", "x"}, {"βγ", "x", "α"}, "α  βγ x", "βγ x  α"},
        {{"€", "a"}, {"a", "€"}, "€ a", "a €"},
    };
    for (const auto& c : cases) {
        const AlignedRows rows = TwoLineRows(c.top, c.bottom);
        EXPECT_EQ(rows.Top, c.topRow);
        EXPECT_EQ(rows.Bottom, c.bottomRow);
    }
}

}  // namespace
