/*
 * Checks how a text is read into Source: which texts are accepted, how they split into groups and
 * elements, and which message a refusal puts in the status. Read empties Source and parses one
 * text, SourceGroups turns the list into nested vectors, and View.Calls shows the message. Repeat,
 * GroupOf and the two long names build texts on both sides of the limits of 30 groups, 30 elements
 * in a group and 30 characters in an element.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

using Groups = std::vector<std::vector<std::string>>;

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// "(e1 e2 ... en)"
std::string GroupOf(int n, const std::string& prefix = "e")
{
    // GroupOf(3) gives "(e1 e2 e3)"; the numbers keep the elements distinct.
    std::string text = "(";
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? " " : "") + prefix + std::to_string(i);
    return text + ")";
}

// The longest element accepted, and below it the shortest one refused.
const std::string Long30(30, 'x');
const std::string Long31(31, 'x');

using SourceReaderTest = AnalysisTest;

TEST_F(SourceReaderTest, ReadsGroupsAndElementsInReadingOrder)
{
    // Blanks and tabs separate elements and may surround brackets. Commas, line feeds, control
    // characters, zero bytes and bytes above 127 are parts of an element.
    const struct {
        std::string text;
        Groups groups;
    } cases[] = {
        {"", {}},
        {" \t  ", {}},
        {"()", {{}}},
        {"()()", {{}, {}}},
        {"(1 2)(2 3)", {{"1", "2"}, {"2", "3"}}},
        {"(1\t2)(2\t3)", {{"1", "2"}, {"2", "3"}}},
        {"  ( 1   2 ) \t ( 2 3 )  ", {{"1", "2"}, {"2", "3"}}},
        {"(a,b)", {{"a,b"}}},
        {"(1-2 x_y)", {{"1-2", "x_y"}}},
        {"(\x80\xff \xe9t\xe9)", {{"\x80\xff", "\xe9t\xe9"}}},
        {"(a\nb \x01)", {{"a\nb", "\x01"}}},
        {std::string("(a\0b)", 5), {{std::string("a\0b", 3)}}},
        {"(" + Long30 + ")", {{Long30}}},
        {Repeat("()", 30), Groups(30, std::vector<std::string>{})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(Read(c.text));
        EXPECT_EQ(SourceGroups(), c.groups);
    }
}

TEST_F(SourceReaderTest, AcceptsAGroupOfExactlyThirtyElements)
{
    EXPECT_TRUE(Read(GroupOf(30)));
    ASSERT_EQ(Source.Count, 1);
    EXPECT_EQ(Source.Cycle(1).Count, 30);
    EXPECT_EQ(Source.Cycle(1).Item(30).Text(), "e30");
}

TEST_F(SourceReaderTest, RefusesWithTheMessageOfTheFirstFault)
{
    const std::string open = "Manca una parentesi aperta";
    const std::string tooManyGroups = "Troppe permutazioni";
    const std::string tooManyElements = "Una o piu' permutazioni contiene troppi elementi";
    const std::string tooLong = "Gli elementi sono troppo lunghi";
    const std::string close = "Manca una parentesi chiusa";
    const std::string nested = "Esiste una parentesi nidificata";
    // Fills the list: one more "(" is a group too many, while ")" or "x" after it still reports
    // the missing open bracket.
    const std::string thirtyGroups = Repeat("()", 30);
    // Where a text has several faults, the one met first in reading decides. "(" with 31
    // characters and no closing bracket is too long, not unclosed; a thirty-first element that is
    // also too long counts as one element too many.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {")", open},
        {"1", open},
        {"1(2)", open},
        {"(1 2) x", open},
        {"(1 2))", open},
        {"x(1 2", open},
        {"(", close},
        {"(1", close},
        {"(1 ", close},
        {"(1 2", close},
        {"(1 2)(", close},
        {"((1 2))", nested},
        {"(1 (2))", nested},
        {"((", nested},
        {thirtyGroups + "(", tooManyGroups},
        {thirtyGroups + ")", open},
        {thirtyGroups + "x", open},
        {GroupOf(31), tooManyElements},
        {GroupOf(30).substr(0, GroupOf(30).size() - 1) + " " + Long31 + ")", tooManyElements},
        {"(" + Long31 + ")", tooLong},
        {"(" + Long31, tooLong},
        {"(" + Long31 + " (", tooLong},
        {"(a " + std::string(100000, 'y'), tooLong},
    };
    for (const auto& c : cases) {
        // One text holds 100000 characters, so the trace shows only its start.
        SCOPED_TRACE(c.text.substr(0, 80));
        View.Calls.clear();
        EXPECT_FALSE(Read(c.text));
        // The message must be the only call: a refused text sets no other field.
        EXPECT_THAT(View.Calls, testing::ElementsAre("SetStatus: " + c.message));
    }
}

TEST_F(SourceReaderTest, KeepsWhatWasReadUpToTheFault)
{
    // The second group holds 3 and the long element cut to its first 30 characters; the 4 after
    // the fault is not read.
    EXPECT_FALSE(Read("(1 2)(3 " + Long31 + " 4)"));
    ASSERT_EQ(Source.Count, 2);
    EXPECT_EQ(Source.Cycle(2).Count, 2);
    EXPECT_EQ(Source.Cycle(2).Item(2).Text(), Long30);
}

TEST_F(SourceReaderTest, NeverWritesPastTheLastSlot)
{
    // The thirty-first group is refused before it is counted.
    EXPECT_FALSE(Read(Repeat("()", 30) + "(1)"));
    EXPECT_EQ(Source.Count, 30);
    EXPECT_FALSE(Read(GroupOf(31)));
    // The thirty-first element is refused and leaves the thirtieth as it was.
    EXPECT_EQ(Source.Cycle(1).Count, 30);
    EXPECT_EQ(Source.Cycle(1).Item(30).Text(), "e30");
}

}  // namespace
