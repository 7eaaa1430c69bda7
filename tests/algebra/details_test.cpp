// Each detail on small products, one table per detail, each product typed
// as the user would and accepted by the analysis.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "algebra/permutation_details.h"
#include "algebra/result_capture.h"
#include "tests/algebra/accepted_product.h"

namespace {

using Strings = std::vector<std::string>;

TPermutationDetails DetailsOf(const std::string& text)
{
    return ComputeDetails(AcceptedProduct(text));
}

// "from to" .. "to": the numbers written out, blank-separated.
std::string Numbers(int from, int to)
{
    std::string text;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        text += (i != from ? " " : "") + std::to_string(i);
    return text;
}

TEST(DetailsTest, TheDisjointTextIsTheMainWindows)
{
    for (const std::string text : {"", "(1 2)(2 3)", "(x)(1 2)", "(1 2)(3 4)", "(α β)(β γ)"}) {
        SCOPED_TRACE(text);
        ResultCapture window(text);
        const TProduct product = *RunAnalysis(window);
        EXPECT_EQ(ComputeDetails(product).DisjointText, window.DisjointText);
    }
}

TEST(DetailsTest, CanonicalFormStartsEachMovingCycleAtItsLeastElement)
{
    const struct {
        std::string text;
        std::string canonical;
    } cases[] = {
        {"", "()"},
        {"(7)", "()"},
        {"(1 2)(2 1)", "()"},
        {"(1 2)(2 3)", "(1 2 3)"},
        {"(3 2 1)", "(1 3 2)"},
        {"(5 4)(3 2 1)(6)", "(1 3 2)(4 5)"},
        // By value, not by byte order: 9 before 10.
        {"(10 20)(9 3)", "(3 9)(10 20)"},
        {"(123456789012345678901234567890 99)", "(99 123456789012345678901234567890)"},
        {"(0010 9 8)", "(8 0010 9)"},
        {"(10 3 000000000000000000000000000002)", "(000000000000000000000000000002 10 3)"},
        {"(1000000000000000 999999999999999)", "(999999999999999 1000000000000000)"},
        // 1 and 01 tie in value and part by byte order.
        {"(1 01)", "(01 1)"},
        {"(2 1)(01 3)", "(01 3)(1 2)"},
        // Not all digits: the least is the one typed first.
        {"(b a)(d c)", "(b a)(d c)"},
        {"(2 a)(1 b)", "(2 a)(1 b)"},
        {"(β α)(α γ)", "(β α γ)"},
        {"(" + Numbers(30, 1) + ")", "(1 " + Numbers(30, 2) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DetailsOf(c.text).CanonicalText, c.canonical);
    }
}

TEST(DetailsTest, InverseReversesEachCycleAfterItsFirstElement)
{
    const struct {
        std::string text;
        std::string inverse;
    } cases[] = {
        {"", ""},
        {"(x)", "(x) "},
        {"(1 2)(2 3)", "(1 3 2) "},
        {"(a b c d)(x)", "(a d c b) (x) "},
        {"(1 2)(3 4 5)", "(1 2) (5 4 3) "},  // of (1 2) (5 3 4)
        {"(α β γ)", "(α γ β) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DetailsOf(c.text).InverseText, c.inverse);
    }
}

TEST(DetailsTest, CycleTypeMovedAndFixedElements)
{
    const struct {
        std::string text;
        std::vector<std::int32_t> cycleType;
        std::int32_t moved;
        Strings fixed;
    } cases[] = {
        {"", {}, 0, {}},
        {"()()", {}, 0, {}},
        {"(x)", {1}, 0, {"x"}},
        {"(1 2)(2 1)", {1, 1}, 0, {"1", "2"}},
        {"(6)(1 2)(3 4 5)(7)", {3, 2, 1, 1}, 5, {"6", "7"}},
        {"(1 01)(é)", {2, 1}, 2, {"é"}},
        {"(" + Numbers(1, 30) + ")", {30}, 30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TPermutationDetails details = DetailsOf(c.text);
        EXPECT_EQ(details.CycleType, c.cycleType);
        EXPECT_EQ(details.MovedCount, c.moved);
        EXPECT_EQ(details.FixedPoints, c.fixed);
    }
}

TEST(DetailsTest, TranspositionsFromTheLastElementOfEachCycleBack)
{
    const struct {
        std::string text;
        std::string transpositions;
        std::int32_t count;
    } cases[] = {
        {"", "", 0},
        {"(1)(2)", "", 0},
        {"(1 2)", "(1 2)", 1},
        {"(1 2 3 4)", "(1 4)(1 3)(1 2)", 3},
        // The analysis writes (a b) (f) (d e c).
        {"(a b)(c d e)(f)", "(a b)(d c)(d e)", 3},
        {"(α β γ)", "(α γ)(α β)", 2},
        {"(" + std::string(30, 'L') + " x y)",
         "(" + std::string(30, 'L') + " y)(" + std::string(30, 'L') + " x)", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TPermutationDetails details = DetailsOf(c.text);
        EXPECT_EQ(details.TranspositionsText, c.transpositions);
        EXPECT_EQ(details.TranspositionCount, c.count);
    }
}

TEST(DetailsTest, TwoLineNotationInColumnOrderAndItsInversions)
{
    const struct {
        std::string text;
        Strings top, bottom;
        std::int32_t inversions;
    } cases[] = {
        {"", {}, {}, 0},
        {"(x)", {"x"}, {"x"}, 0},
        {"(1 2)(2 3)", {"1", "2", "3"}, {"2", "3", "1"}, 2},
        {"(3 2 1)(4)", {"1", "2", "3", "4"}, {"3", "1", "2", "4"}, 2},
        {"(1 2)(3 4)(5 6)", {"1", "2", "3", "4", "5", "6"}, {"2", "1", "4", "3", "6", "5"}, 3},
        {"(10 9 2)", {"2", "9", "10"}, {"10", "2", "9"}, 2},
        {"(1 01)", {"01", "1"}, {"1", "01"}, 1},
        // Not all digits: in the order typed.
        {"(b a)(a c)", {"b", "a", "c"}, {"a", "c", "b"}, 2},
        {"(2 a)(1 b)", {"2", "a", "1", "b"}, {"a", "2", "b", "1"}, 2},
        {"(β α)", {"β", "α"}, {"α", "β"}, 1},
        {"(" + Numbers(1, 30) + ")",
         [] {
             Strings top;
             for (int i = 1; i <= 30; ++i)
                 top.push_back(std::to_string(i));
             return top;
         }(),
         [] {
             Strings bottom;
             for (int i = 2; i <= 31; ++i)
                 bottom.push_back(std::to_string(i == 31 ? 1 : i));
             return bottom;
         }(),
         29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TPermutationDetails details = DetailsOf(c.text);
        EXPECT_EQ(details.TwoLineTop, c.top);
        EXPECT_EQ(details.TwoLineBottom, c.bottom);
        EXPECT_EQ(details.Inversions, c.inversions);
    }
}

TEST(DetailsTest, LeftToRightReadingComposesTheLeftmostGroupFirst)
{
    const struct {
        std::string text;
        std::string disjoint;
        std::int32_t order;
    } cases[] = {
        {"", "", 1},
        {"(x)", "(x) ", 1},
        {"(1 2)(2 3)", "(2 1 3) ", 3},
        {"(a b c)(c d)", "(c a b d) ", 4},
        {"(1 2 1 2)()", "(1 2) ", 2},
        {"(x)(1 2)", "(1 2) (x) ", 2},
        {"(β α)(α γ)", "(α β γ) ", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TPermutationDetails details = DetailsOf(c.text);
        EXPECT_EQ(details.LeftToRightDisjointText, c.disjoint);
        EXPECT_EQ(details.LeftToRightOrder, c.order);
    }
}

}  // namespace
