#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/product_tracing.h"
#include "analysis/source_reader.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

// The tables write each blank as a middle dot, so that blanks can be counted.
std::string Blanks(std::string text)
{
    const std::string dot = "\u00b7";
    for (std::size_t at = text.find(dot); at != std::string::npos; at = text.find(dot, at))
        text.replace(at, dot.size(), " ");
    return text;
}

struct TTraceCase {
    std::string product;
    std::string element;
    std::string line;  // with middle dots for blanks
    std::string image;
};

class ProductTracingTest : public AnalysisTest {
protected:
    void ExpectTraces(const TTraceCase& c)
    {
        SCOPED_TRACE(c.product + " element " + c.element);
        View.Steps.clear();
        ASSERT_TRUE(Read(c.product));
        EXPECT_EQ(TraceElement(View, Source, TElement(c.element)).Text(), c.image);
        EXPECT_THAT(View.Steps, testing::ElementsAre(Blanks(c.line)));
    }
};

TEST_F(ProductTracingTest, ComposesRightToLeftAndWritesOnePairPerCycle)
{
    const TTraceCase cases[] = {
        {"(1 2 3)", "1", "1·2···>··1·2", "2"},
        {"(1 2 3)", "3", "3·1···>··3·1", "1"},
        {"(1 2)(2 3)", "1", "1·1···1·2···>··1·2", "2"},
        {"(1 2)(2 3)", "2", "2·3···3·3···>··2·3", "3"},
        {"(1 2)(2 3)", "3", "3·2···2·1···>··3·1", "1"},
        {"(a b)(b c)(c d)", "a", "a·a···a·a···a·b···>··a·b", "b"},
        {"(a b)(b c)(c d)", "d", "d·c···c·b···b·a···>··d·a", "a"},
        {"(1 2)(3 4)(1 3)", "1", "1·3···3·4···4·4···>··1·4", "4"},
        {"(1 2)(3 4)(1 3)", "4", "4·4···4·3···3·3···>··4·3", "3"},
        {"(1 2)(1 2)", "1", "1·2···2·1···>··1·1", "1"},
        {"(1)", "1", "1·1···>··1·1", "1"},
        {"(a b)()", "a", "a·a···a·b···>··a·b", "b"},
        {"(1 2 1 2)", "1", "1·2···>··1·2", "2"},
        {"(1 2 1 2)", "2", "2·1···>··2·1", "1"},
        {"(x\ty)", "x", "x·y···>··x·y", "y"},
    };
    for (const TTraceCase& c : cases)
        ExpectTraces(c);
}

TEST_F(ProductTracingTest, OneCharacterElementsAreNeverCut)
{
    std::string product, line;
    for (int i = 0; i < 30; ++i) {
        product += "(1)";
        line += "1·1···";
    }
    ExpectTraces({product, "1", line + ">··1·1", "1"});
    EXPECT_EQ(View.Steps[0].size(), 180u + 3 + 3);
}

// Four pairs of long elements pass the 255 characters of the steps text:
// first the pairs are cut, then whatever of the marker no longer fits.
TEST_F(ProductTracingTest, CutsThePairsAndTheMarkerAt255Characters)
{
    const std::string x(30, 'X');
    const std::string y27(27, 'p'), y28(28, 'q'), y29(29, 'r');
    const std::string z(14, 'Z');
    const std::string passX = x + "·" + x + "···";
    const std::string threePasses = passX + passX + passX;
    const std::string passZ = z + "·" + z + "···";
    std::string sevenPassesZ;
    for (int i = 0; i < 7; ++i)
        sevenPassesZ += passZ;
    const TTraceCase cases[] = {
        {"(" + x + ")(a)(a)(a)", x, threePasses + x + "·" + x + "··" + x + "·" + x, x},
        {"(" + x + " " + y27 + ")(a)(a)(a)", x, threePasses + x + "·" + y27 + "···>·" + x + "·" + y27, y27},
        {"(" + x + " " + y28 + ")(a)(a)(a)", x, threePasses + x + "·" + y28 + "···>" + x + "·" + y28, y28},
        {"(" + x + " " + y29 + ")(a)(a)(a)", x, threePasses + x + "·" + y29 + "···" + x + "·" + y29, y29},
        // Empty cycles count like any other.
        {"(" + z + ")()()()()()()()", z, sevenPassesZ + z + "·" + z + "··" + z + "·" + z, z},
    };
    for (const TTraceCase& c : cases)
        ExpectTraces(c);
    // The longest line possible: 255 characters of pairs, a blank and two
    // elements of 30 characters.
    ExpectTraces(cases[0]);
    EXPECT_EQ(View.Steps[0].size(), 316u);
}

// A character the cut would split is left out whole: here the à of the
// 22nd pair's "abà" straddles the cut, and the marker, which would come only
// after the pairs, is gone as before.
TEST_F(ProductTracingTest, LeavesACharacterSplitByTheCutOutWhole)
{
    const std::string e = "ab\u00e0";
    std::string product = "(" + e + ")", pairs;
    for (int i = 0; i < 21; ++i) {
        product += "(a)";
        pairs += e + "·" + e + "···";
    }
    ExpectTraces({product, e, pairs + "ab" + e + "·" + e, e});
    EXPECT_EQ(View.Steps[0].size(), 254u + e.size() + 1 + e.size());
}

TEST(FirstWordTest, StopsAtTheFirstBlankOnly)
{
    EXPECT_EQ(FirstWord("ab cd"), "ab");
    EXPECT_EQ(FirstWord("abc"), "abc");
    EXPECT_EQ(FirstWord("a\tb c"), "a\tb");
    EXPECT_EQ(FirstWord(" a"), "");
}

}  // namespace

namespace {

// The disjoint-cycle builder traces through SourcePositions instead of
// scanning: over seeded random products, with elements of every length
// (long ones share their first seven characters), both traces must give
// the same image and the same steps line for every element, and for an
// element the product does not hold.
TEST_F(ProductTracingTest, LookingUpPositionsTracesAsScanningDoes)
{
    std::mt19937 random(15);
    const std::vector<std::string> elements = {
        "1", "2", "x", "10", "abcdefg", "abcdefgh", "abcdefghi", "abcdefgh2", "città", std::string(30, 'z')};
    for (int run = 0; run < 300; ++run) {
        std::string text;
        for (int group = static_cast<int>(random() % 31); group > 0; --group) {
            std::vector<std::string> cycle = elements;
            std::shuffle(cycle.begin(), cycle.end(), random);
            cycle.resize(random() % (cycle.size() + 1));
            text += "(";
            for (const std::string& element : cycle)
                text += element + " ";
            text += ")";
        }
        SCOPED_TRACE(text);
        ASSERT_TRUE(Read(text));
        if (Source.Count == 0)
            continue;
        const SourcePositions positions(Source);
        for (const std::string& element : elements) {
            const TElement x(element);
            View.Steps.clear();
            const TElement scanned = TraceElement(View, Source, x);
            const TElement looked = TraceElement(View, Source, positions, x);
            EXPECT_EQ(scanned.Text(), looked.Text()) << element;
            ASSERT_EQ(View.Steps.size(), 2u);
            EXPECT_EQ(View.Steps[0], View.Steps[1]) << element;
        }
    }
}

}  // namespace
