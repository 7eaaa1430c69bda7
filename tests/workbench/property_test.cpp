// Seeded random benches: every conjugator conjugates, every solution
// solves its equation, the roots of x^k = q are as many as a search of
// every permutation finds, and each listed is one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "algebra/permutation_text.h"
#include "workbench/bench.h"
#include "workbench/notation_value.h"

using namespace algebra;
using namespace workbench;

namespace {

// The rounds alternate between the two by parity, so both readings are tried equally often.
constexpr Permutation::Reading Readings[] = {Permutation::Reading::RightToLeft,
                                             Permutation::Reading::LeftToRight};

// A random permutation of 1..n in one-line notation.
std::string RandomOneLine(std::mt19937& random, int n)
{
    // n must be at least 1, since the notation refuses empty brackets; the callers' ranges start
    // at 1. The blank left before the closing bracket does no harm.
    std::vector<int> images(n);
    std::iota(images.begin(), images.end(), 1);
    std::shuffle(images.begin(), images.end(), random);
    std::string text = "[";
    for (const int image : images)
        text += std::to_string(image) + " ";
    return text + "]";
}

TEST(WorkbenchPropertyTest, EveryConjugatorConjugates)
{
    // The fixed seed makes a failure come back on the next run. std::shuffle may draw differently
    // in another standard library, so the benches are not the same everywhere.
    std::mt19937 random(16);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(random() % 12);
        const Permutation::Reading reading = Readings[round % 2];
        Bench bench;
        bench.Reading = reading;
        bench.Degree = n;
        bench.Rows = {{"x", RandomOneLine(random, n)}, {"s", RandomOneLine(random, n)}};
        // y = s x s^-1 in the bench's own reading: conjugate by
        // construction; and a random permutation, mostly not.
        bench.Conjugacy = {{"x", "s x s^-1"}, {"x", RandomOneLine(random, n)}};
        const BenchResults results = EvaluateBench(bench);
        ASSERT_FALSE(results.AnyError());
        EXPECT_TRUE(results.Conjugacy[0]->Conjugate);
        for (const ConjugacyResult& result : results.Conjugacy) {
            const ConjugacyAnswer& pair = *result;
            const Permutation& x = pair.X.Value;
            const Permutation& y = pair.Y.Value;
            // Two permutations of the same points are conjugate exactly when their cycle lengths
            // agree as multisets, which gives a check independent of the answer. Sorting removes
            // the order in which the cycles were found.
            std::vector<std::uint32_t> xType = x.CycleLengths(), yType = y.CycleLengths();
            std::sort(xType.begin(), xType.end());
            std::sort(yType.begin(), yType.end());
            EXPECT_EQ(pair.Conjugate, xType == yType);
            if (pair.Conjugate) {
                const Permutation& sigma = pair.Conjugator->Value;
                // The conjugator need not be the s of the row, because several can carry x to y.
                // So the equation is checked, with the products taken in the bench's reading.
                EXPECT_EQ(ProductIn(reading, ProductIn(reading, sigma, x), sigma.Inverse()), y);
            }
            // |class| |centraliser| = n!
            std::uint64_t factorial = 1;
            for (int k = 2; k <= n; ++k)
                factorial *= static_cast<std::uint64_t>(k);
            // The figures come as decimal text. With n at most 12 their product is at most 12! =
            // 479,001,600, well within 64 bits.
            EXPECT_EQ(std::stoull(pair.ClassSize) * std::stoull(pair.CentraliserOrder), factorial);
        }
    }
}

TEST(WorkbenchPropertyTest, EverySolutionSolvesItsEquation)
{
    std::mt19937 random(1616);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(random() % 20);
        const Permutation::Reading reading = Readings[round % 2];
        Bench bench;
        bench.Reading = reading;
        bench.Degree = n;
        // An empty p or r stands for a missing factor. p is missing every fifth round and r every
        // seventh, so both are at rounds 0, 35, 70 and so on, where the equation is just x = q.
        const std::string p = round % 5 == 0 ? "" : RandomOneLine(random, n);
        const std::string r = round % 7 == 0 ? "" : RandomOneLine(random, n);
        bench.Equations = {
            {.Kind = BenchEquation::Kind::Product, .P = p, .R = r, .Q = RandomOneLine(random, n), .K = 1}};
        const BenchResults results = EvaluateBench(bench);
        ASSERT_FALSE(results.AnyError());
        // Puts the solution back into the equation as text and lets the bench multiply it out. The
        // canonical form leaves out fixed points, but Degree is still n, so both sides lie on 1..n
        // even when p and r are empty.
        bench.Expressions = {(p.empty() ? "" : p) + results.Equations[0]->Solution->CanonicalText + r,
                             bench.Equations[0].Q};
        const BenchResults check = EvaluateBench(bench);
        EXPECT_EQ(check.Expressions[0]->Value, check.Expressions[1]->Value);
    }
}

// Every permutation of 0..n-1, to look for roots by hand.
std::vector<std::vector<int>> AllPermutations(int n)
{
    // Must start sorted: std::next_permutation goes up in lexicographic order and returns false
    // after the last one. The loop stores before it advances, so the starting order is kept too,
    // giving n! in all.
    std::vector<int> images(n);
    std::iota(images.begin(), images.end(), 0);
    std::vector<std::vector<int>> all;
    do
        all.push_back(images);
    while (std::next_permutation(images.begin(), images.end()));
    return all;
}

TEST(WorkbenchPropertyTest, RootsAreCountedAndEachListedOneSolves)
{
    std::mt19937 random(161616);
    // Zero is the extreme case: x^0 is the identity, so either all n! permutations are roots or
    // none is.
    const std::int64_t exponents[] = {2, 3, 4, 6, -2, 5, 12, -9, 0, 1, 10, -6};
    for (int n = 1; n <= 7; ++n) {
        const auto all = AllPermutations(n);
        // Each round tries all n! candidates, and 7! = 5040 is seven times 6!, so the largest size
        // gets fewer rounds.
        const int rounds = n < 7 ? 25 : 10;
        for (int round = 0; round < rounds; ++round) {
            const std::int64_t k = exponents[random() % std::size(exponents)];
            Bench bench;
            bench.Degree = n;
            // Mostly a power of a random permutation, so that roots exist
            // as often as not.
            const std::string base = RandomOneLine(random, n);
            // Odd rounds raise base to the power k, so base itself is a root; even rounds take an
            // arbitrary q, which may have none.
            bench.Expressions = {round % 2 == 0 ? RandomOneLine(random, n)
                                                : "[" + base + "]^" + std::to_string(k)};
            // Copied out, since the results it comes from are gone after this statement. It goes
            // back in as canonical text, and Degree restores the fixed points which that text
            // leaves out.
            const Permutation q = EvaluateBench(bench).Expressions[0]->Value;
            bench.Equations = {
                {.Kind = BenchEquation::Kind::Root, .P = "", .R = "", .Q = CanonicalText(q), .K = k}};
            const EquationResult solved = EvaluateBench(bench).Equations[0];
            ASSERT_TRUE(solved.Ok());
            const EquationAnswer& result = *solved;
            std::set<std::string> roots;
            for (const std::vector<int>& images : all) {
                // The images are indices from 0 into q's own points, so x and q lie on the same
                // set and can be compared after taking the power.
                std::vector<Permutation::Index> indices(images.begin(), images.end());
                const Permutation x = *Permutation::FromImages(q.Points(), indices);
                if (x.Power(k) == q)
                    roots.insert(CanonicalText(x));
            }
            SCOPED_TRACE("x^" + std::to_string(k) + " = " + CanonicalText(q));
            EXPECT_EQ(result.Count, roots.size());
            // The list stops at MaxListedRoots, while Count above must still be the full number.
            ASSERT_EQ(result.Solutions.size(), std::min(roots.size(), MaxListedRoots));
            std::set<std::string> listed;
            for (const BenchValue& root : result.Solutions) {
                EXPECT_EQ(root.Value.Power(k), q) << root.CanonicalText;
                EXPECT_TRUE(roots.contains(root.CanonicalText)) << root.CanonicalText;
                listed.insert(root.CanonicalText);
            }
            EXPECT_EQ(listed.size(), result.Solutions.size()) << "each root listed once";
            // A solution is given exactly when a root exists, and a reason exactly when none does.
            EXPECT_EQ(result.Solution.has_value(), !roots.empty());
            EXPECT_EQ(result.Reason.empty(), !roots.empty());
        }
    }
}

}  // namespace
