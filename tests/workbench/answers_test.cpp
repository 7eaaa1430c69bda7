// The bench's answers: conjugators with their alignment, class sizes and
// centralisers, and each kind of equation, with or without a solution.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "workbench/bench.h"

using namespace algebra;
using namespace workbench;

namespace {

using testing::HasSubstr;
using testing::Not;
// Right is the default of the helpers below; cases that depend on the order of composition name
// their reading.
constexpr auto Left = Permutation::Reading::LeftToRight;
constexpr auto Right = Permutation::Reading::RightToLeft;

// Evaluates a bench that holds nothing but this pair, with no named rows, so x and y are written
// out as cycles. Degree 0 adds no points: the bench then has just those that the two texts
// mention. A larger degree adds fixed points, which changes class sizes and centralisers. The
// answer is copied out, as the evaluated bench is a temporary.
ConjugacyResult PairOf(const std::string& x, const std::string& y, std::int32_t degree = 0,
                       Permutation::Reading reading = Right)
{
    Bench bench;
    bench.Reading = reading;
    bench.Conjugacy = {{x, y}};
    bench.Degree = degree;
    return EvaluateBench(bench).Conjugacy.at(0);
}

// The counterpart of PairOf for a single equation, with the same defaults.
EquationResult Solve(const BenchEquation& equation, std::int32_t degree = 0,
                     Permutation::Reading reading = Right)
{
    Bench bench;
    bench.Reading = reading;
    bench.Equations = {equation};
    bench.Degree = degree;
    return EvaluateBench(bench).Equations.at(0);
}

// The equation p x r = q, with the arguments in the order in which it is written; the unknown
// stands between p and r.
BenchEquation Product(const std::string& p, const std::string& r, const std::string& q)
{
    return {.Kind = BenchEquation::Kind::Product, .P = p, .R = r, .Q = q, .K = 1};
}

// The equation x^k = q; P and R play no part in it and stay empty.
BenchEquation Root(std::int64_t k, const std::string& q)
{
    return {.Kind = BenchEquation::Kind::Root, .P = "", .R = "", .Q = q, .K = k};
}

// The conjugator can be read off the alignment, column by column. In the first case (1 2 3) (4 5)
// stands over (2 3 5) (1 4), so 1 goes to 2, 2 to 3, 3 to 5, 5 to 4 and 4 to 1: (1 2 3 5 4). The
// centraliser has 3 * 2 = 6 elements and the class 5! / 6 = 20.
TEST(ConjugacyTest, ConjugatorAlignmentClassAndCentraliser)
{
    const struct {
        std::string x, y;
        std::int32_t degree;
        Permutation::Reading reading;
        std::string conjugator, top, bottom, classSize, centraliser;
    } cases[] = {
        {"(1 2 3)(4 5)", "(1 4)(2 3 5)", 0, Right, "(1 2 3 5 4)", "(1 2 3) (4 5)", "(2 3 5) (1 4)", "20",
         "6"},
        // The other reading wants the inverse.
        {"(1 2 3)(4 5)", "(1 4)(2 3 5)", 0, Left, "(1 4 5 3 2)", "(1 2 3) (4 5)", "(2 3 5) (1 4)", "20", "6"},
        // 1-cycles are aligned too; columns as wide as their wider entry.
        {"(1 2)", "(2 10)", 0, Right, "(1 2 10)", "(1 2)  (10)", "(2 10) (1)", "3", "2"},
        {"(a b)", "(a b)", 0, Right, "()", "(a b)", "(a b)", "1", "2"},
        {"id", "()", 30, Right, "()",
         "(1) (2) (3) (4) (5) (6) (7) (8) (9) (10) (11) (12) (13) (14) (15) (16) (17) "
         "(18) (19) (20) (21) (22) (23) (24) (25) (26) (27) (28) (29) (30)",
         "(1) (2) (3) (4) (5) (6) (7) (8) (9) (10) (11) (12) (13) (14) (15) (16) (17) (18) (19) (20) (21) "
         "(22) (23) "
         "(24) (25) (26) (27) (28) (29) (30)",
         "1", "265252859812191058636308480000000"},
        {"(1 2)(3 4)", "(29 30)(1 3)", 30, Right, "", "", "", "82215", "3226331689012845084672000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x + " ~ " + c.y);
        const ConjugacyResult pair = PairOf(c.x, c.y, c.degree, c.reading);
        ASSERT_TRUE(pair.Ok());
        const ConjugacyAnswer& result = *pair;
        EXPECT_TRUE(result.Conjugate);
        // An empty conjugator in the table means that only the two sizes are checked. In that row,
        // on 30 points, the centraliser has 2^2 * 2! * 26! elements and the class 30 * 29 * 28 *
        // 27 / 8 = 82215.
        if (!c.conjugator.empty()) {
            EXPECT_EQ(result.Conjugator->CanonicalText, c.conjugator);
            EXPECT_EQ(result.AlignmentTop, c.top);
            EXPECT_EQ(result.AlignmentBottom, c.bottom);
        }
        // The sizes are compared as decimal text; 30!, the centraliser of the identity on 30
        // points, does not fit in 64 bits.
        EXPECT_EQ(result.ClassSize, c.classSize);
        EXPECT_EQ(result.CentraliserOrder, c.centraliser);
    }
}

TEST(ConjugacyTest, OtherCycleTypesAreNotConjugate)
{
    // (1 2 5 4) fixes 3 on the bench's points {1..5}: type [4, 1] against
    // [3, 2].
    const ConjugacyResult pair = PairOf("(1 2 5 4)", "(1 2 3)(4 5)");
    ASSERT_TRUE(pair.Ok());
    const ConjugacyAnswer& result = *pair;
    EXPECT_FALSE(result.Conjugate);
    EXPECT_FALSE(result.Conjugator);
    // Without a conjugator the sizes are still given, and they are those of x: 5! / 4 = 30 and 4.
    // For y they would be 20 and 6.
    EXPECT_EQ(result.ClassSize, "30");
    EXPECT_EQ(result.CentraliserOrder, "4");
    // A transposition and a 3-cycle on points the bench shares.
    EXPECT_FALSE(PairOf("(1 2)", "(a b c)")->Conjugate);
    // Errors are the field's own.
    const ConjugacyResult wrong = PairOf("(1 2)", "(1 2");
    ASSERT_FALSE(wrong.Ok());
    EXPECT_EQ(wrong.Error().Field, field::Y);
}

// The solution is p^-1 q r^-1, composed in the bench's reading. In the first case, read from the
// right, r takes 5 to 3, x takes 3 to 2 and p takes 2 to 4, and q indeed takes 5 to 4. An empty or
// blank p or r counts as the identity.
TEST(EquationTest, ProductEquations)
{
    const struct {
        std::string p, r, q;
        Permutation::Reading reading;
        std::string x;
    } cases[] = {
        {"(1 2 4)", "(5 3 2)", "(3 6 5 4)", Right, "(1 4 3 2 6 5)"},
        {"(1 2 4)", "(5 3 2)", "(3 6 5 4)", Left, "(1 5 4 3 6 2)"},
        {"(1 2)", "", "(1 2 3)", Right, "(2 3)"},  // p x = q
        {"", "(1 2)", "(1 2 3)", Right, "(1 3)"},  // x r = q
        {"", " ", "(a b)", Right, "(a b)"},
        {"id", "", "()", Left, "()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p + " x " + c.r + " = " + c.q);
        const EquationResult result = Solve(Product(c.p, c.r, c.q), 0, c.reading);
        // Ok() has to be tested first, as a failed result has no answer to look into.
        ASSERT_TRUE(result.Ok() && result->Solution);
        EXPECT_EQ(result->Solution->CanonicalText, c.x);
        EXPECT_EQ(result->Reason, "");
    }
    const EquationResult wrong = Solve(Product("(1 2)", "(1 [", "(1 2)"));
    ASSERT_FALSE(wrong.Ok());
    EXPECT_EQ(wrong.Error().Field, field::R);
    // Positions count from 0: in "(1 [" the bracket is character 3.
    EXPECT_EQ(wrong.Error().Position, 3u);
    // Unlike p and r, q may not be left empty; the identity has to be written, as "()" in the
    // table above.
    const EquationResult emptyQ = Solve(Product("(1 2)", "", ""));
    ASSERT_FALSE(emptyQ.Ok());
    EXPECT_EQ(emptyQ.Error().Field, field::Q);
}

TEST(EquationTest, RootsThatExistAndRootsThatDoNot)
{
    // Its magnitude, 2^63, does not fit in a signed 64-bit integer, so neither the solver nor the
    // reason text can simply negate k.
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    // For a k prime to the cycle length the root is a power of q: 4 * 2 = 8 = 1 mod 7, so the
    // first root is q^2. Otherwise cycles must be woven together: squaring a 4-cycle splits it
    // into two 2-cycles, so 2-cycles need a partner. (1 2 3 4)(5 6) has one cycle of each length
    // and fails twice; its two rows check both halves of the reason, the shorter length first and
    // "; " between them.
    const struct {
        std::int64_t k;
        std::string q;
        std::int32_t degree;
        std::string root;  // "" when none
        std::string reason;
    } cases[] = {
        {4, "(1 4 3 5 6 7 2)", 0, "(1 3 6 2 4 5 7)", ""},
        {2, "(1 2)(3 4)", 0, "(1 3 2 4)", ""},
        {6, "(1 2)(3 4)", 0, "(1 3 2 4)", ""},
        {2, "(1 2 3)(4 5 6)", 0, "(1 3 2)(4 6 5)", ""},
        {-1, "(1 2 3)", 0, "(1 3 2)", ""},
        {0, "()", 4, "()", ""},
        {Min, "(1 2 3)", 0, "(1 2 3)", ""},  // -2^63 = 1 mod 3: x^k = x
        {2, "(1 2 3 4)(5 6)", 0, "",
         "q ha 1 ciclo di lunghezza 2, (5 6), ma x^2 dà i cicli di lunghezza 2 solo a "
         "gruppi di 2; "},
        {2, "(1 2 3 4)(5 6)", 0, "",
         "; q ha 1 ciclo di lunghezza 4, (1 2 3 4), ma x^2 dà i cicli di lunghezza 4 solo a gruppi di 2."},
        {3, "(1 2 3)", 0, "",
         "q ha 1 ciclo di lunghezza 3, (1 2 3), ma x^3 dà i cicli di lunghezza 3 solo a "
         "gruppi di 3."},
        {6, "(1 2)(3 4)(5 6)", 0, "",
         "q ha 3 cicli di lunghezza 2, (1 2)(3 4)(5 6), ma x^6 dà i cicli di lunghezza 2 solo a gruppi di 2"},
        {Min, "(1 2)(3 4)", 0, "", "a gruppi di 9223372036854775808"},
        {0, "(1 2)", 0, "", "x^0 è l'identità per ogni x, e q non lo è"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("x^" + std::to_string(c.k) + " = " + c.q);
        const EquationResult solved = Solve(Root(c.k, c.q), c.degree);
        ASSERT_TRUE(solved.Ok());
        const EquationAnswer& result = *solved;
        if (c.root.empty()) {
            EXPECT_FALSE(result.Solution);
            // The table holds only a part of the reason, enough to tell the cases apart.
            EXPECT_THAT(result.Reason, HasSubstr(c.reason));
            // The front end says "Nessuna soluzione: " once.
            EXPECT_THAT(result.Reason, Not(HasSubstr("Nessuna soluzione")));
            EXPECT_EQ(result.Count, 0);
            EXPECT_TRUE(result.Solutions.empty());
        } else {
            ASSERT_TRUE(result.Solution);
            EXPECT_EQ(result.Solution->CanonicalText, c.root);
            EXPECT_EQ(result.Reason, "");
        }
    }
}

TEST(EquationTest, RootsCountedAndListed)
{
    // For x^2 = (1 2 3)(4 5 6) each 3-cycle has one root of its own, which gives one solution; the
    // two can also be woven into a 6-cycle in three ways, so the count is 4. The expected lists
    // fix the order of the solutions too.
    const struct {
        std::int64_t k;
        std::string q;
        std::int32_t degree;
        std::string count;
        std::vector<std::string> first;  // the first ones listed
    } cases[] = {
        // The 3-cycles' own roots, then the three 6-cycles weaving them.
        {2, "(1 2 3)(4 5 6)", 0, "4", {"(1 3 2)(4 6 5)", "(1 4 2 5 3 6)", "(1 5 2 6 3 4)", "(1 6 2 4 3 5)"}},
        {-2, "(1 2 3)(4 5 6)", 0, "4", {"(1 2 3)(4 5 6)", "(1 4 3 6 2 5)", "(1 6 3 5 2 4)", "(1 5 3 4 2 6)"}},
        {2, "(1 2)(3 4)", 0, "2", {"(1 3 2 4)", "(1 4 2 3)"}},
        {6, "(1 2)(3 4)", 0, "2", {"(1 3 2 4)", "(1 4 2 3)"}},
        {1, "(1 2)(3 4)", 5, "1", {"(1 2)(3 4)"}},
        // Fixed points of q pair up into transpositions of x.
        {2, "(1 2 3)", 5, "2", {"(1 3 2)", "(1 3 2)(4 5)"}},
        // Every permutation: 4!, or the involutions of S12. The first
        // point's group grows slowest.
        {0, "()", 4, "24", {"()", "(3 4)", "(2 3)", "(2 4)", "(2 3 4)", "(2 4 3)", "(1 2)", "(1 2)(3 4)"}},
        {2, "()", 12, "140152", {"()", "(11 12)", "(10 11)", "(10 12)", "(9 10)"}},
        {0, "()", 0, "1", {"()"}},
        // Only 9-cycles: 3^2 2!.
        {3, "(1 2 3)(4 5 6)(7 8 9)", 0, "18", {"(1 4 7 2 5 8 3 6 9)", "(1 4 8 2 5 9 3 6 7)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("x^" + std::to_string(c.k) + " = " + c.q);
        const EquationResult solved = Solve(Root(c.k, c.q), c.degree);
        ASSERT_TRUE(solved.Ok());
        const EquationAnswer& result = *solved;
        EXPECT_EQ(base::DecimalText(result.Count), c.count);
        // The count is exact, while the list stops at MaxListedRoots. The size is asserted because
        // the loop below indexes the list. stoull limits this table to counts of 64 bits; the next
        // test goes beyond them.
        ASSERT_EQ(result.Solutions.size(), std::min<std::size_t>(std::stoull(c.count), MaxListedRoots));
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(result.Solutions[i].CanonicalText, c.first[i]) << i;
        // The single solution shown is the first one listed.
        EXPECT_EQ(result.Solution->CanonicalText, result.Solutions[0].CanonicalText);
        EXPECT_EQ(result.Reason, "");
    }
}

TEST(EquationTest, CountsBeyondSixtyFourBits)
{
    // x^2 = () on 256 points: the involutions of S256, by their recurrence
    // a(n) = a(n-1) + (n-1) a(n-2).
    base::Integer before = 1, now = 1;
    for (std::uint64_t n = 2; n <= 256; ++n) {
        base::Integer next = now + (n - 1) * before;
        before = now;
        now = next;
    }
    const EquationResult solved = Solve(Root(2, "()"), 256);
    ASSERT_TRUE(solved.Ok());
    EXPECT_EQ(solved->Count, now);
    EXPECT_EQ(solved->Solutions.size(), MaxListedRoots);
    // A product equation has one solution.
    EXPECT_EQ(Solve(Product("(1 2)", "", "(1 2 3)"))->Count, 1);
}

}  // namespace
