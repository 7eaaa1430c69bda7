// The groups typed in reverse order, which the left-to-right reading runs
// the analysis on.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "algebra/left_to_right.h"
#include "tests/algebra/accepted_product.h"

namespace {

TEST(LeftToRightTest, ReversedGroupsKeepEachGroupAsTyped)
{
    const std::string thirty(30, 'L');
    const struct {
        std::string text;
        std::string reversed;
    } cases[] = {
        {"", ""},
        {"()", "()"},
        {"(1 2)(2 3)", "(2 3)(1 2)"},
        {"(a)()(b c b c)", "(b c b c)()(a)"},
        {" ( 1\t2 )  (3) ", "(3)(1 2)"},
        {"(α " + thirty + ")(β)", "(β)(α " + thirty + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReversedGroupsText(AcceptedProduct(c.text).Source), c.reversed);
    }
}

TEST(LeftToRightTest, TheLargestTextReversedIsAcceptedToo)
{
    // 30 groups, each the 30 elements of 30 characters in an order of its
    // own: every limit at once.
    std::vector<std::string> elements;
    for (int i = 0; i < 30; ++i)
        elements.push_back(std::string(28, static_cast<char>('a' + i % 26)) + std::to_string(10 + i));
    const int steps[] = {1, 7, 11, 13, 17, 19, 23, 29};
    std::string text;
    for (int group = 0; group < 30; ++group) {
        text += "(";
        for (int i = 0; i < 30; ++i)
            text += (i > 0 ? " " : "") + elements[(i * steps[group % 8] + group) % 30];
        text += ")";
    }
    const TLeftToRightReading reading = ReadLeftToRight(AcceptedProduct(text));

    std::vector<std::string> listed;
    std::istringstream words(reading.DisjointText);
    for (std::string word; words >> word;)
        listed.push_back(word.substr(word.front() == '(', 30));
    std::sort(listed.begin(), listed.end());
    std::sort(elements.begin(), elements.end());
    EXPECT_EQ(listed, elements);
}

}  // namespace
