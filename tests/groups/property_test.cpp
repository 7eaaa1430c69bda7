// Laws of the group code on seeded random generators, checked against the
// group closed by brute force where it is small.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "algebra/permutation_text.h"
#include "groups/permutation_group.h"
#include "groups/recognition.h"

using namespace algebra;
using namespace groups;

namespace {

SharedPoints Points(int count)
{
    std::vector<std::string> names;
    for (int point = 1; point <= count; ++point)
        names.push_back(std::to_string(point));
    return std::make_shared<const PointSet>(names);
}

// A random permutation of points, often of small order: a product of a few
// random disjoint cycles, so that small groups come up as often as big ones.
Permutation RandomPermutation(std::mt19937& random, const SharedPoints& points)
{
    std::vector<PointSet::Index> order(points->Size());
    std::iota(order.begin(), order.end(), PointSet::Index{0});
    std::shuffle(order.begin(), order.end(), random);
    CycleList cycles;
    std::size_t next = 0;
    const int count = std::uniform_int_distribution<int>(0, 3)(random);
    for (int c = 0; c < count && next < order.size(); ++c) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1, order.size() - next)(random);
        cycles.Open();
        for (std::size_t i = 0; i < length; ++i)
            cycles.Push(order[next++]);
    }
    return *Permutation::FromCycles(points, cycles);
}

// Every element of the group, by closing the generators under the product.
std::set<std::vector<PointSet::Index>> Closure(const std::vector<Permutation>& generators,
                                               const SharedPoints& points)
{
    std::set<std::vector<PointSet::Index>> seen = {Permutation::Identity(points).Images()};
    std::vector<Permutation> queue = {Permutation::Identity(points)};
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const Permutation& g : generators) {
            Permutation product = Compose(g, queue[next]);
            if (seen.insert(product.Images()).second)
                queue.push_back(std::move(product));
        }
    return seen;
}

// A random element of the group keeping the blocks {1..m}, {m+1..2m}, ...:
// the blocks permuted at random, each block's points mapped at random into
// its image.
Permutation RandomBlockPermutation(std::mt19937& random, const SharedPoints& points, std::size_t m)
{
    const std::size_t blocks = points->Size() / m;
    std::vector<std::size_t> blockImages(blocks);
    std::iota(blockImages.begin(), blockImages.end(), std::size_t{0});
    std::shuffle(blockImages.begin(), blockImages.end(), random);
    std::vector<PointSet::Index> images(points->Size());
    std::vector<PointSet::Index> within(m);
    for (std::size_t b = 0; b < blocks; ++b) {
        std::iota(within.begin(), within.end(), PointSet::Index{0});
        std::shuffle(within.begin(), within.end(), random);
        for (std::size_t i = 0; i < m; ++i)
            images[b * m + i] = static_cast<PointSet::Index>(blockImages[b] * m + within[i]);
    }
    return *Permutation::FromImages(points, images);
}

// Groups that keep a block system, where the chain may stop at the bound
// the blocks give: the order still equals the size of the closure.
TEST(GroupPropertyTest, GroupsKeepingBlocks)
{
    std::mt19937 random(20260301);
    const std::pair<int, std::size_t> shapes[] = {{8, 2}, {8, 4}, {9, 3}, {6, 2}, {6, 3}};
    for (int round = 0; round < 60; ++round) {
        const auto [size, m] = shapes[round % std::size(shapes)];
        const SharedPoints points = Points(size);
        std::vector<Permutation> generators;
        const int count = std::uniform_int_distribution<int>(1, 3)(random);
        for (int g = 0; g < count; ++g)
            generators.push_back(RandomBlockPermutation(random, points, m));
        std::string trace;
        for (const Permutation& g : generators)
            trace += CanonicalText(g) + " ";
        SCOPED_TRACE(trace);
        const PermutationGroup group(generators, points);
        EXPECT_EQ(group.Order(), static_cast<unsigned long>(Closure(generators, points).size()));
    }
}

TEST(GroupPropertyTest, RandomGenerators)
{
    std::mt19937 random(20261215);
    for (int round = 0; round < 300; ++round) {
        const int size = std::uniform_int_distribution<int>(1, 7)(random);
        const SharedPoints points = Points(size);
        std::vector<Permutation> generators;
        const int count = std::uniform_int_distribution<int>(0, 3)(random);
        for (int g = 0; g < count; ++g)
            generators.push_back(RandomPermutation(random, points));
        std::string trace;
        for (const Permutation& g : generators)
            trace += CanonicalText(g) + " ";
        SCOPED_TRACE(trace);
        const PermutationGroup group(generators, points);

        // Members: every generator and every product of two.
        for (const Permutation& g : generators) {
            EXPECT_TRUE(group.Contains(g));
            for (const Permutation& h : generators)
                EXPECT_TRUE(group.Contains(g * h));
        }
        // A permutation that moves a point outside every orbit is no member:
        // a point the group does not know, or two points of two orbits.
        const std::vector<std::vector<std::string>> orbits = group.Orbits();
        const SharedPoints outside = std::make_shared<const PointSet>(std::vector<std::string>{"1", "x"});
        EXPECT_FALSE(group.Contains(*Permutation::FromCycles(outside, {{0, 1}})));
        if (orbits.size() >= 2) {
            const SharedPoints across =
                std::make_shared<const PointSet>(std::vector<std::string>{orbits[0][0], orbits[1][0]});
            EXPECT_FALSE(group.Contains(*Permutation::FromCycles(across, {{0, 1}})));
        }

        // The order is the product of the chain, and the size of the closure.
        base::Integer product = 1;
        for (const std::uint64_t length : group.OrbitLengths())
            product *= length;
        EXPECT_EQ(product, group.Order());
        const auto closure = Closure(generators, points);
        EXPECT_EQ(group.Order(), base::Integer(closure.size()));
        for (const auto& images : closure)
            EXPECT_TRUE(group.Contains(*Permutation::FromImages(points, images)));

        // The elements, when listed: |G| of them, the identity first, in
        // order, closed under the product.
        const std::optional<std::vector<Permutation>> elements = group.Elements();
        ASSERT_EQ(elements.has_value(), closure.size() <= 120);
        if (elements) {
            ASSERT_EQ(elements->size(), closure.size());
            EXPECT_TRUE(elements->front().IsIdentity());
            std::set<std::vector<PointSet::Index>> listed;
            for (const Permutation& e : *elements)
                listed.insert(e.Images());
            EXPECT_EQ(listed, closure);
            EXPECT_TRUE(std::is_sorted(
                elements->begin(), elements->end(),
                [](const Permutation& a, const Permutation& b) { return a.Images() < b.Images(); }));
            for (const Permutation& a : *elements)
                for (const Permutation& b : *elements)
                    ASSERT_TRUE(listed.count(Compose(a, b).Images()));
        }

        // Named the symmetric group exactly when its order is that of the
        // symmetric group on the moved points, which closure confirms.
        const std::size_t moved = group.MovedPoints().size();
        const base::Integer factorial = base::Factorial(moved);
        if (Recognise(group) == GroupKind::Symmetric) {
            EXPECT_EQ(group.Order(), factorial);
        }
        if (moved >= 2 && group.Order() == factorial) {
            EXPECT_EQ(Recognise(group), GroupKind::Symmetric);
        }
    }
}

}  // namespace
