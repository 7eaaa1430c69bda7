// Each detail on small products, one table per detail, each product typed
// as the user would and accepted by the analysis.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "algebra/permutation_details.h"
#include "algebra/product_reading.h"
#include "algebra/result_capture.h"
#include "tests/algebra/accepted_product.h"

using namespace analysis;

using namespace algebra;

namespace {

using Strings = std::vector<std::string>;

// A degree of 0 keeps the details to the elements the text names. A refused text has already
// failed the test in AcceptedProduct, and what is then compared are the details of the empty
// product.
PermutationDetails DetailsOf(const std::string& text, std::int32_t degree = 0)
{
    return ComputeDetails(AcceptedProduct(text), degree);
}

// "from to" .. "to": the numbers written out, blank-separated.
std::string Numbers(int from, int to)
{
    std::string text;
    // The sign of the step follows from which bound is larger, so Numbers(3, 1) gives "3 2 1" and
    // equal bounds give one number. The blank goes before each number but the first, which leaves
    // none at the end to upset a comparison with the expected text.
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        text += (i != from ? " " : "") + std::to_string(i);
    return text;
}

TEST(DetailsTest, TheDisjointTextIsTheMainWindows)
{
    // RunAnalysis fills the capture as it runs, so it has to come before window.DisjointText is
    // read. The product is dereferenced unchecked: a text added here must be one the analysis
    // accepts.
    for (const std::string text : {"", "(1 2)(2 3)", "(x)(1 2)", "(1 2)(3 4)", "(α β)(β γ)"}) {
        SCOPED_TRACE(text);
        ResultCapture window(text);
        const Product product = *RunAnalysis(window);
        EXPECT_EQ(ComputeDetails(product).DisjointText, window.DisjointText);
    }
}

// Two choices make the form unique: where a cycle starts and how cycles follow each other. For (5
// 4)(3 2 1)(6), the first cycle is turned to start at 4, the second runs 1 to 3 to 2, the fixed 6
// is dropped, and sorting by first element gives (1 3 2)(4 5). The names are printed as typed,
// leading zeros included, though zeros do not count towards the value. The integers of 30 digits
// are beyond 64 bits, so a comparison through a built-in integer would not do.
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
        // Words by byte order, after the integers.
        {"(b a)(d c)", "(a b)(c d)"},
        {"(c b a)(d e)", "(a c b)(d e)"},
        {"(2 a)(1 b)", "(1 b)(2 a)"},
        {"(β α)(α γ)", "(α γ β)"},
        {"(" + Numbers(30, 1) + ")", "(1 " + Numbers(30, 2) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DetailsOf(c.text).CanonicalText, c.canonical);
    }
}

// Inverting a cycle keeps its first element and reverses the rest, so (a b c d) becomes (a d c b).
// The product (1 2)(2 3) is first composed, right group first, to (1 2 3), whose inverse is (1 3
// 2). The last row shows that the start is chosen afresh: (d c b a) inverts to a cycle written
// from a.
TEST(DetailsTest, InverseInTheTextbooksForm)
{
    const struct {
        std::string text;
        std::string inverse;
    } cases[] = {
        {"", "()"},
        {"(x)", "()"},
        {"(1 2)(2 3)", "(1 3 2)"},
        {"(a b c d)(x)", "(a d c b)"},
        {"(1 2)(3 4 5)", "(1 2)(3 5 4)"},
        {"(α β γ)", "(α γ β)"},
        {"(d c b a)", "(a b c d)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DetailsOf(c.text).InverseText, c.inverse);
    }
}

// The cycle type lists lengths from the longest down and counts a fixed element as a 1, so its sum
// is the number of elements named. (6)(1 2)(3 4 5)(7) gives 3, 2, 1, 1: five elements moved and
// two fixed, seven in all. Elements whose moves cancel, as in (1 2)(2 1), still count as fixed,
// while ()() names none and has an empty type.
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
        {"(1 5)(2)(3)(4)", {2, 1, 1, 1}, 2, {"2", "3", "4"}},
        {"(z)(b)(10)(9)(a)", {1, 1, 1, 1, 1}, 0, {"9", "10", "a", "b", "z"}},
        {"(" + Numbers(1, 30) + ")", {30}, 30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PermutationDetails details = DetailsOf(c.text);
        EXPECT_EQ(details.CycleType, c.cycleType);
        EXPECT_EQ(details.MovedCount, c.moved);
        EXPECT_EQ(details.FixedPoints, c.fixed);
    }
}

// A cycle of k elements gives k - 1 transpositions that share its first element. In (1 4)(1 3)(1
// 2), with the rightmost acting first, 1 goes to 2, 2 goes through 1 to 3, 3 through 1 to 4, and 4
// to 1, which is (1 2 3 4). The counts add up over the cycles: (a b)(c d e) needs 1 + 2 = 3. With
// nothing moved the text is "()" but the count is 0.
TEST(DetailsTest, TranspositionsFromTheLastElementOfEachCycleBack)
{
    const struct {
        std::string text;
        std::string transpositions;
        std::int32_t count;
    } cases[] = {
        {"", "()", 0},
        {"(1)(2)", "()", 0},
        {"(1 2)", "(1 2)", 1},
        {"(1 2 3 4)", "(1 4)(1 3)(1 2)", 3},
        // Of the textbooks' form (a b)(c d e), though the analysis writes
        // (a b) (f) (d e c).
        {"(a b)(c d e)(f)", "(a b)(c e)(c d)", 3},
        {"(α β γ)", "(α γ)(α β)", 2},
        {"(" + std::string(30, 'L') + " x y)",
         "(" + std::string(30, 'L') + " y)(" + std::string(30, 'L') + " x)", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PermutationDetails details = DetailsOf(c.text);
        EXPECT_EQ(details.TranspositionsText, c.transpositions);
        EXPECT_EQ(details.TranspositionCount, c.count);
    }
}

// An inversion is a pair of columns whose bottom entries stand against the natural order. For (10
// 9 2) the bottom line is 10 2 9, where 10 precedes both 2 and 9, hence 2. A fully reversed line
// of four, as for (2 a)(1 b), has 4 * 3 / 2 = 6.
TEST(DetailsTest, TwoLineNotationInNaturalOrderAndItsInversions)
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
        // Words by byte order, after the integers.
        {"(b a)(a c)", {"a", "b", "c"}, {"c", "a", "b"}, 2},
        {"(2 a)(1 b)", {"1", "2", "a", "b"}, {"b", "a", "2", "1"}, 6},
        {"(β α)", {"α", "β"}, {"β", "α"}, 1},
        {"(" + Numbers(1, 30) + ")",
         [] {
             Strings top;
             for (int i = 1; i <= 30; ++i)
                 top.push_back(std::to_string(i));
             return top;
         }(),
         [] {
             // The long cycle sends i to i + 1, so the bottom line is 2 to 30 and then 1, for
             // which 31 stands in the loop. That last 1 is inverted with each of the 29 entries
             // before it.
             Strings bottom;
             for (int i = 2; i <= 31; ++i)
                 bottom.push_back(std::to_string(i == 31 ? 1 : i));
             return bottom;
         }(),
         29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PermutationDetails details = DetailsOf(c.text);
        EXPECT_EQ(details.TwoLineTop, c.top);
        EXPECT_EQ(details.TwoLineBottom, c.bottom);
        EXPECT_EQ(details.Inversions, c.inversions);
    }
}

// In (1 2)(2 3) read this way, 1 goes to 2 and then to 3, 3 goes to 2, and 2 goes to 1: (1 3 2),
// the inverse of the usual reading's (1 2 3). The identity has order 1, not 0.
TEST(DetailsTest, LeftToRightReadingComposesTheLeftmostGroupFirst)
{
    const struct {
        std::string text;
        std::string disjoint;
        std::int32_t order;
    } cases[] = {
        {"", "()", 1},
        {"(x)", "()", 1},
        {"(1 2)(2 3)", "(1 3 2)", 3},
        {"(a b c)(c d)", "(a b d c)", 4},
        {"(1 2 1 2)()", "(1 2)", 2},
        {"(x)(1 2)", "(1 2)", 2},
        {"(β α)(α γ)", "(α β γ)", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PermutationDetails details = DetailsOf(c.text);
        EXPECT_EQ(details.LeftToRightText, c.disjoint);
        EXPECT_EQ(details.LeftToRightOrder, c.order);
    }
}

TEST(DetailsTest, WithADegreeTheProductIsAPermutationOfOneToN)
{
    const struct {
        std::string text;
        std::int32_t degree;
        std::string canonical;
        std::vector<std::int32_t> cycleType;
        Strings fixed;
        std::int32_t inversions;
        std::string leftToRight;
    } cases[] = {
        {"(1 4)(2 5)", 0, "(1 4)(2 5)", {2, 2}, {}, 4, "(1 4)(2 5)"},
        {"(1 4)(2 5)", 5, "(1 4)(2 5)", {2, 2, 1}, {"3"}, 8, "(1 4)(2 5)"},
        {"", 3, "()", {1, 1, 1}, {"1", "2", "3"}, 0, "()"},
        {"(3)", 3, "()", {1, 1, 1}, {"1", "2", "3"}, 0, "()"},
        {"(1 2)(2 3)", 4, "(1 2 3)", {3, 1}, {"4"}, 2, "(1 3 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in S" + std::to_string(c.degree));
        const PermutationDetails details = DetailsOf(c.text, c.degree);
        EXPECT_EQ(details.CanonicalText, c.canonical);
        EXPECT_EQ(details.Inversions, c.inversions);
        EXPECT_EQ(details.LeftToRightText, c.leftToRight);
        EXPECT_TRUE(details.Warnings.empty());
        EXPECT_EQ(details.CycleType, c.cycleType);
        EXPECT_EQ(details.FixedPoints, c.fixed);
    }
    // The whole of S_256: 254 fixed points, 2 * 254 + 1 inversions.
    const PermutationDetails largest = DetailsOf("(1 256)", MaxDegree);
    // One cycle of length 2 and 254 of length 1.
    EXPECT_EQ(largest.CycleType.size(), 255u);
    EXPECT_EQ(largest.FixedPoints.size(), 254u);
    // By byte order the last name would be "99".
    EXPECT_EQ(largest.TwoLineTop.back(), "256");
}

// The warnings are compared as a whole list, so one unfit element is named even where there are
// more: (1 2)(x y) reports x and not y.
TEST(DetailsTest, ADegreeThatDoesNotFitKeepsToTheTextsElementsAndSaysWhy)
{
    const struct {
        std::string text;
        std::int32_t degree;
        std::string refused;  // the element the warning names
    } cases[] = {
        {"(1 6)", 5, "6"}, {"(01 2)", 5, "01"}, {"(0 1)", 5, "0"},
        {"(a 1)", 5, "a"}, {"(+1 2)", 5, "+1"}, {"(1 2)(x y)", 9, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PermutationDetails details = DetailsOf(c.text, c.degree);
        EXPECT_EQ(details.Warnings,
                  Strings{"Grado " + std::to_string(c.degree) + " non applicato: «" + c.refused +
                          "» non è un intero da 1 a " + std::to_string(c.degree) +
                          " (cifre, senza segno e senza zeri davanti); i dettagli riguardano i soli elementi "
                          "del testo"});
        // The warning is copied into the details computed without a degree, so that comparing the
        // whole structs shows that nothing else differs.
        PermutationDetails withoutDegree = DetailsOf(c.text, 0);
        withoutDegree.Warnings = details.Warnings;
        EXPECT_EQ(details, withoutDegree);
    }
}

TEST(DetailsTest, ElementsThatLookLikeSeveralOrLikeAnOperatorAreNamed)
{
    // Both tails begin with the closing quotation mark; the rows supply the opening one and the
    // element.
    const std::string several = "» è un solo elemento: separa gli elementi con spazi";
    const std::string sign =
        "» è un elemento a sé: i cicli si compongono scrivendoli uno accanto all'altro, senza segni fra loro";
    // A comma or semicolon is reported anywhere in an element, an operator sign only when it is
    // the whole element, which is why (x−y) passes. The warnings follow the natural order of the
    // elements and not the text: – comes before −, though it is typed after it.
    const struct {
        std::string text;
        Strings warnings;
    } cases[] = {
        {"(1 2 3)(3 4)", {}},
        {"(1,2,3)(3,4)", {"«1,2,3" + several, "«3,4" + several}},
        {"(1, 2, 3)(3, 4)", {"«1," + several, "«2," + several, "«3," + several}},
        {"(a;b)", {"«a;b" + several}},
        {"(1 2 ·)(− –)(∘)", {"«·" + sign, "«–" + sign, "«−" + sign, "«∘" + sign}},
        {"(a-b c)(-)", {}},  // an ASCII minus may belong to a word
        {"(x−y)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DetailsOf(c.text).Warnings, c.warnings);
    }
}

}  // namespace
