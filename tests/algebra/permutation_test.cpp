// The permutation value: a table per operation, and its laws on seeded
// random permutations of random sets of points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "algebra/permutation.h"
#include "algebra/permutation_text.h"
#include "algebra/product_reading.h"
#include "algebra/result_capture.h"
#include "tests/algebra/accepted_product.h"

using namespace analysis;

using namespace algebra;

namespace {

using Reading = Permutation::Reading;
// The two ends of the exponent's range. -Min64 does not fit in std::int64_t, so Power cannot
// simply negate a negative exponent and invert.
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

// The groups of text, read right to left: its points in order of first
// appearance.
Permutation Of(const std::string& text, Reading reading = Reading::RightToLeft)
{
    // Built from the groups as typed and not from the cycles the analysis found, which makes it an
    // independent check on PermutationOfProduct.
    return PermutationOfGroups(AcceptedProduct(text).Source, reading);
}

// A name's position in the list is its index, the number that images and cycles refer to.
SharedPoints PointsOf(std::vector<std::string> names)
{
    return std::make_shared<const PointSet>(std::move(names));
}

// CanonicalText starts a cycle at its lowest index, not at its naturally least name, so the order
// of the points shows in the text. Left to right, (1 2)(2 3) has the points 2, 3, 1 and sends 2 to
// 1, 1 to 3 and 3 to 2, which is written (2 1 3).
TEST(PermutationTest, FromGroupsInEitherReading)
{
    const struct {
        std::string text;
        std::string rightToLeft, leftToRight;  // canonical texts, points in order of appearance
    } cases[] = {
        {"", "()", "()"},
        {"()", "()", "()"},
        {"(1 2)(2 3)", "(1 2 3)", "(2 1 3)"},
        {"(1 2 1 2)(x)", "(1 2)", "(1 2)"},
        {"(a b c)(c d)", "(a b c d)", "(c a b d)"},
        {"(1 2 3)(1 2 3)(1 2 3)", "()", "()"},
        {"(β α)(α γ)", "(β α γ)", "(α β γ)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CanonicalText(Of(c.text)), c.rightToLeft);
        EXPECT_EQ(CanonicalText(Of(c.text, Reading::LeftToRight)), c.leftToRight);
    }
    // Left to right, the points come from the last group first.
    EXPECT_EQ(Of("(1 2)(3 4)", Reading::LeftToRight).Points()->Names(),
              (std::vector<std::string>{"3", "4", "1", "2"}));
}

// The first check compares text and so fixes the order of the cycles too; the second compares only
// the mapping, with the one composed from the groups.
TEST(PermutationTest, FromProductListsTheMainWindowsCycles)
{
    for (const std::string text : {"", "(1 2)(2 3)", "(5)(1 2)(3 4)", "(b a)(a c)(d)"}) {
        SCOPED_TRACE(text);
        ResultCapture shown(text);
        const Product product = *RunAnalysis(shown);
        EXPECT_EQ(DisjointText(PermutationOfProduct(product)), shown.DisjointText);
        EXPECT_EQ(PermutationOfProduct(product), Of(text));
    }
}

// In (1 2) * (2 3), 3 goes to 2 by the right operand and on to 1 by the left, giving (1 2 3).
// Swapping the operands gives the inverse, written from 2, so a wrong order of composition cannot
// pass.
TEST(PermutationTest, ComposeActsRightFirstOnTheUnionOfThePoints)
{
    const struct {
        std::string left, right, product;
    } cases[] = {
        {"(1 2)", "(2 3)", "(1 2 3)"}, {"(2 3)", "(1 2)", "(2 1 3)"}, {"(1 2)", "(3 4)", "(1 2)(3 4)"},
        {"(1 2 3)", "(1 3 2)", "()"},  {"()", "(a b)", "(a b)"},      {"(a b)", "", "(a b)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left + " * " + c.right);
        const Permutation product = Of(c.left) * Of(c.right);
        EXPECT_EQ(CanonicalText(product), c.product);
        EXPECT_EQ(product, Compose(Of(c.left), Of(c.right)));
        // Two texts written side by side form one product, so composing them must agree with
        // reading them together.
        EXPECT_EQ(product, Of(c.left + c.right));
    }
}

// The order is the least common multiple of the cycle lengths, and a cycle of k points counts as k
// - 1 transpositions for the parity. (1 2 3 4 5 6)(7 8) has order 6 and 5 + 1 = 6 transpositions,
// so it is even; its cube moves three steps along the first cycle and swaps 7 and 8.
TEST(PermutationTest, InversePowerOrderAndParity)
{
    const struct {
        std::string text;
        std::string inverse;
        std::int64_t exponent;
        std::string power;
        std::uint64_t order;
        bool even;
    } cases[] = {
        {"", "()", 5, "()", 1, true},
        {"(x)", "()", -3, "()", 1, true},
        {"(1 2)", "(1 2)", 3, "(1 2)", 2, false},
        {"(1 2 3 4)", "(1 4 3 2)", 2, "(1 3)(2 4)", 4, false},
        {"(1 2 3 4)", "(1 4 3 2)", -1, "(1 4 3 2)", 4, false},
        {"(1 2 3 4 5 6)(7 8)", "(1 6 5 4 3 2)(7 8)", 3, "(1 4)(2 5)(3 6)(7 8)", 6, true},
        {"(1 2 3)", "(1 3 2)", Min64, "(1 2 3)", 3, true},              // -2^63 = 1 mod 3
        {"(1 2 3 4 5)", "(1 5 4 3 2)", Max64, "(1 3 5 2 4)", 5, true},  // 2^63 - 1 = 2 mod 5
        {"(1 2 3 4 5 6 7 8)", "(1 8 7 6 5 4 3 2)", Min64, "()", 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " ^ " + std::to_string(c.exponent));
        const Permutation p = Of(c.text);
        EXPECT_EQ(CanonicalText(p.Inverse()), c.inverse);
        EXPECT_EQ(CanonicalText(p.Power(c.exponent)), c.power);
        EXPECT_EQ(p.Order(), c.order);
        EXPECT_EQ(p.IsEven(), c.even);
        EXPECT_EQ(p.IsIdentity(), c.order == 1);
    }
}

TEST(PermutationTest, CyclesStartAtTheirLeastIndexInOrder)
{
    // The images read a to c, b to itself, c to e, d to a and e to d, so the cycle from index 0 is
    // 0 2 4 3. DisjointText keeps the fixed b and ends each cycle with a blank; CanonicalText
    // drops both.
    const Permutation p = *Permutation::FromImages(PointsOf({"a", "b", "c", "d", "e"}), {2, 1, 4, 0, 3});
    EXPECT_EQ(p.Cycles(), (CycleList{{0, 2, 4, 3}, {1}}));
    EXPECT_EQ(DisjointText(p), "(a c e d) (b) ");
    EXPECT_EQ(CanonicalText(p), "(a c e d)");
    // With the points reversed, e has the lowest index and the same cycle is written from it. The
    // text changes, the value does not.
    EXPECT_EQ(CanonicalText(p.InOrder({4, 3, 2, 1, 0})), "(e d a c)");
    EXPECT_EQ(p.InOrder({4, 3, 2, 1, 0}), p);
}

// In turn: an image missing, an image given twice, an image past the last index, a point in two
// cycles, an index past the last in a cycle, and a point twice in one cycle.
TEST(PermutationTest, RefusesWhatIsNoPermutation)
{
    const SharedPoints abc = PointsOf({"a", "b", "c"});
    EXPECT_FALSE(Permutation::FromImages(abc, {0, 1}));
    EXPECT_FALSE(Permutation::FromImages(abc, {0, 0, 1}));
    EXPECT_FALSE(Permutation::FromImages(abc, {0, 1, 3}));
    EXPECT_FALSE(Permutation::FromCycles(abc, {{0, 1}, {1, 2}}));
    EXPECT_FALSE(Permutation::FromCycles(abc, {{0, 3}}));
    EXPECT_FALSE(Permutation::FromCycles(abc, {{0, 1, 0}}));
    EXPECT_EQ(CanonicalText(*Permutation::FromCycles(abc, {{2, 0}, {1}})), "(a c)");
}

TEST(PermutationTest, PointsOneOperandDoesNotNameAreFixed)
{
    // Equality looks at where points go, not at which sets hold them: a point named on one side
    // only has to be fixed there. So (x) and (y) are equal, both being the identity.
    const Permutation ab = Of("(a b)");
    // On more points: the same permutation, and equal to it.
    const Permutation wider = *ab.OnPoints(PointsOf({"z", "b", "a"}));
    EXPECT_EQ(DisjointText(wider), "(z) (b a) ");
    EXPECT_EQ(wider, ab);
    EXPECT_EQ(ab, wider);
    EXPECT_EQ(Of("(x)"), Of("(y)"));
    EXPECT_FALSE(Of("(a b)") == Of("(a c)"));
    EXPECT_FALSE(Of("(a b)(c)") == Of("(a b c)"));
    // Without a point it moves: none.
    EXPECT_FALSE(ab.OnPoints(PointsOf({"a", "c"})));
    // Fixed points may be left out.
    EXPECT_EQ(DisjointText(*Of("(a b)(c)").OnPoints(PointsOf({"b", "a"}))), "(b a) ");
}

// Names are told apart by their bytes, so a and A, or 01 and 1, are different points, and 001 is
// not found although its value is that of 1.
TEST(PermutationTest, PointSetFindsEveryNameByteForByte)
{
    const PointSet points(std::vector<std::string>{"b", "a", "A", "01", "1", "città"});
    for (PointSet::Index point = 0; point < points.Size(); ++point)
        EXPECT_EQ(points.Find(points.Name(point)), point);
    EXPECT_FALSE(points.Find("c"));
    EXPECT_FALSE(points.Find("001"));
    EXPECT_FALSE(points.Find(""));
    EXPECT_FALSE(PointSet(std::vector<std::string>{}).Find("a"));
}

// Random permutations, each on a random subset of the same names in an
// order of its own, so that the laws are also checked across sets of
// points.
class RandomPermutations {
public:
    // A fixed seed makes a failing run repeatable.
    explicit RandomPermutations(unsigned seed) : random_(seed) {}

    Permutation Next()
    {
        std::vector<std::string> names = {"1", "2", "3", "4", "5", "6", "7", "8", "a", "b", "01", "xy"};
        std::shuffle(names.begin(), names.end(), random_);
        // Cutting the shuffled list gives a random subset of 0 to 12 names; with 0 the result is
        // the identity on no points.
        names.resize(std::uniform_int_distribution<std::size_t>(0, names.size())(random_));
        std::vector<Permutation::Index> images(names.size());
        std::iota(images.begin(), images.end(), 0u);
        std::shuffle(images.begin(), images.end(), random_);
        // A shuffle of 0 to n - 1 is always a permutation, so the dereference holds.
        return *Permutation::FromImages(PointsOf(names), images);
    }

    std::int64_t Exponent()
    {
        // Each value drawn can be negated, which the law for p^-a needs. The random shift spreads
        // the sizes: a shift by 60 leaves -4 to 4, so small exponents turn up as well as huge
        // ones.
        const std::int64_t limit = std::int64_t{1} << 62;
        return std::uniform_int_distribution<std::int64_t>(-limit, limit)(random_) >>
               std::uniform_int_distribution<int>(0, 62)(random_);
    }

private:
    // Next and Exponent draw from this one generator, so an added or reordered call changes every
    // later value of the run.
    std::mt19937 random_;
};

TEST(PermutationPropertyTest, GroupLawsHoldOnRandomPermutations)
{
    RandomPermutations random(20261215);
    // On no points at all; the products below work because a point that an operand does not name
    // is fixed by it.
    const Permutation identity;
    for (int run = 0; run < 2000; ++run) {
        const Permutation p = random.Next(), q = random.Next(), r = random.Next();
        SCOPED_TRACE(DisjointText(p) + "| " + DisjointText(q) + "| " + DisjointText(r));
        EXPECT_EQ((p * q) * r, p * (q * r));
        EXPECT_EQ(p * identity, p);
        EXPECT_EQ(identity * p, p);
        EXPECT_TRUE((p * p.Inverse()).IsIdentity());
        EXPECT_TRUE((p.Inverse() * p).IsIdentity());
        // Parities add: the product is even exactly when both factors are even or both are odd.
        EXPECT_EQ(p.IsEven() == q.IsEven(), (p * q).IsEven());

        const std::int64_t a = random.Exponent(), b = random.Exponent();
        EXPECT_EQ(p.Power(a) * p.Power(b), p.Power(a + b)) << a << " + " << b;
        EXPECT_EQ(p.Power(-a), p.Power(a).Inverse());

        // The order is the least k >= 1 with p^k the identity.
        Permutation power = p;
        // power is p^k at each test, so the identity stops at once with k = 1 and a 3-cycle stops
        // at 3. On at most 12 points the order is at most 60, so the loop stays short.
        std::uint64_t k = 1;
        for (; !power.IsIdentity(); ++k)
            power = power * p;
        EXPECT_EQ(p.Order(), k);
        EXPECT_EQ(p.Power(static_cast<std::int64_t>(k)), identity);
    }
}

}  // namespace
