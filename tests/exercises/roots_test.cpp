// Every solution of x^k = q, against brute force over S_n.

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "algebra/permutation_text.h"
#include "exercises/roots.h"

using namespace exercises;
using algebra::Permutation;

namespace {

algebra::SharedPoints PointsUpTo(std::int32_t n)
{
    std::vector<std::string> names;
    for (std::int32_t point = 1; point <= n; ++point)
        names.push_back(std::to_string(point));
    return std::make_shared<const algebra::PointSet>(names);
}

std::set<std::string> Texts(const std::vector<Permutation>& permutations)
{
    std::set<std::string> texts;
    for (const Permutation& p : permutations)
        texts.insert(algebra::CanonicalText(p));
    return texts;
}

// For every q of S_n and every k from 1 to 7: the roots found are exactly
// the x of S_n with x^k = q, each once.
TEST(RootsTest, EveryRootInSmallSymmetricGroups)
{
    for (std::int32_t n = 1; n <= 6; ++n) {
        const algebra::SharedPoints points = PointsUpTo(n);
        std::vector<Permutation> all;
        std::vector<Permutation::Index> images(static_cast<std::size_t>(n));
        std::iota(images.begin(), images.end(), 0u);
        do
            all.push_back(*Permutation::FromImages(points, images));
        while (std::next_permutation(images.begin(), images.end()));
        for (std::int64_t k = 1; k <= 7; ++k) {
            std::map<std::string, std::set<std::string>> rootsOf;
            for (const Permutation& x : all)
                rootsOf[algebra::CanonicalText(x.Power(k))].insert(algebra::CanonicalText(x));
            for (const Permutation& q : all) {
                SCOPED_TRACE("n = " + std::to_string(n) + ", k = " + std::to_string(k) +
                             ", q = " + algebra::CanonicalText(q));
                const Roots roots = RootsOf(q, k, all.size());
                EXPECT_FALSE(roots.More);
                EXPECT_EQ(roots.Solutions.size(), Texts(roots.Solutions).size());
                EXPECT_EQ(Texts(roots.Solutions), rootsOf[algebra::CanonicalText(q)]);
            }
        }
    }
}

// The search stops at the limit and says there are more; a limit the
// solutions reach exactly is not passed.
TEST(RootsTest, StopsAtTheLimit)
{
    const algebra::SharedPoints points = PointsUpTo(12);
    const Permutation identity = Permutation::Identity(points);
    // 140152 involutions of 12 points.
    const Roots some = RootsOf(identity, 2, 24);
    EXPECT_EQ(some.Solutions.size(), 24u);
    EXPECT_TRUE(some.More);
    for (const Permutation& x : some.Solutions)
        EXPECT_TRUE(x.Power(2).IsIdentity());
    // 76 involutions of 6 points.
    const Permutation onSix = Permutation::Identity(PointsUpTo(6));
    EXPECT_FALSE(RootsOf(onSix, 2, 76).More);
    EXPECT_TRUE(RootsOf(onSix, 2, 75).More);
    EXPECT_EQ(RootsOf(onSix, 2, 0).Solutions.size(), 0u);
}

}  // namespace
