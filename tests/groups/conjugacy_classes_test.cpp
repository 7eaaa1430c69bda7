// Conjugacy classes: known groups' classes in their order, and on seeded
// random groups every class closed under conjugation, their sizes adding
// up to |G|.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "algebra/permutation_text.h"
#include "groups/cayley_table.h"
#include "groups/conjugacy_classes.h"
#include "groups/group_name.h"
#include "groups/permutation_group.h"
#include "tests/groups/integer_cycles.h"

using namespace algebra;
using namespace groups;

namespace {

constexpr Permutation::Reading Readings[] = {Permutation::Reading::RightToLeft,
                                             Permutation::Reading::LeftToRight};

// Dereferences the optional directly, so it is meant for groups known to be small enough to list;
// the random test calls Elements() itself and checks the result.
std::vector<Permutation> ElementsOf(const std::vector<Permutation>& generators)
{
    return *PermutationGroup(generators).Elements();
}

// Each generator gets its own point set from OfCycles, and the group matches points by name. An
// empty list gives the trivial group, whose one element forms one class.
std::vector<Permutation> ElementsOf(const std::vector<IntegerCycles>& generators)
{
    std::vector<Permutation> permutations;
    for (const IntegerCycles& g : generators)
        permutations.push_back(OfCycles(g));
    return ElementsOf(permutations);
}

// The classes are compared as a sequence, so their order is tested too. D4 has two classes of
// order 2 and size 2; the one with (2 4), bottom row 1432, comes before the one with (1 2)(3 4),
// bottom row 2143, because the smaller representative breaks the tie.
TEST(ConjugacyClassesTest, KnownGroups)
{
    using Class = std::tuple<std::uint64_t, std::size_t, std::vector<std::int32_t>>;  // order, size, type
    const struct {
        std::string group;
        std::vector<IntegerCycles> generators;
        std::vector<Class> classes;
    } cases[] = {
        {"trivial", {}, {{1, 1, {}}}},
        {"S3", {{{1, 2, 3}}, {{1, 2}}}, {{1, 1, {1, 1, 1}}, {2, 3, {2, 1}}, {3, 2, {3}}}},
        {"S4",
         {{{1, 2, 3, 4}}, {{1, 2}}},
         {{1, 1, {1, 1, 1, 1}}, {2, 3, {2, 2}}, {2, 6, {2, 1, 1}}, {3, 8, {3, 1}}, {4, 6, {4}}}},
        // The rotation by a half turn is central; the reflections fall in
        // two classes, through vertices and through edges.
        {"D4",
         {{{1, 2, 3, 4}}, {{1, 3}}},
         {{1, 1, {1, 1, 1, 1}}, {2, 1, {2, 2}}, {2, 2, {2, 1, 1}}, {2, 2, {2, 2}}, {4, 2, {4}}}},
        {"Q8",
         {{{1, 2, 4, 7}, {3, 6, 8, 5}}, {{1, 3, 4, 8}, {2, 5, 7, 6}}},
         {{1, 1, {1, 1, 1, 1, 1, 1, 1, 1}},
          {2, 1, {2, 2, 2, 2}},
          {4, 2, {4, 4}},
          {4, 2, {4, 4}},
          {4, 2, {4, 4}}}},
        {"A5",
         {{{1, 2, 3}}, {{1, 2, 3, 4, 5}}},
         {{1, 1, {1, 1, 1, 1, 1}}, {2, 15, {2, 2, 1}}, {3, 20, {3, 1, 1}}, {5, 12, {5}}, {5, 12, {5}}}},
        {"C4: every element its own class",
         {{{1, 2, 3, 4}}},
         {{1, 1, {1, 1, 1, 1}}, {2, 1, {2, 2}}, {4, 1, {4}}, {4, 1, {4}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const std::vector<Permutation> elements = ElementsOf(c.generators);
        // The other reading turns g x g^-1 into g^-1 x g. As g runs through the whole group both
        // give the same set, so one expected list serves both tables.
        for (const auto reading : Readings) {
            std::vector<Class> classes;
            for (const ConjugacyClass& found :
                 ConjugacyClasses(elements, *MakeCayleyTable(elements, reading)))
                classes.emplace_back(found.ElementOrder, found.Size, found.CycleType);
            EXPECT_EQ(classes, c.classes);
        }
    }
}

// A random permutation of 1..size, a product of a few random cycles.
Permutation RandomPermutation(std::mt19937& random, int size)
{
    // Shuffles the points and cuts the result into consecutive runs, each run becoming a cycle.
    // For size 5, the order 4 2 5 1 3 cut into lengths 2, 1, 2 gives (4 2)(5)(1 3).
    std::vector<int> order(size);
    for (int i = 0; i < size; ++i)
        order[i] = i + 1;
    std::shuffle(order.begin(), order.end(), random);
    IntegerCycles cycles;
    for (std::size_t next = 0; next < order.size();) {
        // The length is at least 1, so the loop advances, and at most what is left, so the run
        // stays inside the vector. A run of length 1 is a fixed point that is still named.
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1, order.size() - next)(random);
        cycles.emplace_back(order.begin() + next, order.begin() + next + length);
        next += length;
    }
    return OfCycles(cycles);
}

TEST(ConjugacyClassesTest, ClassesOfRandomGroups)
{
    // The fixed seed makes runs repeat with one standard library. The distributions and
    // std::shuffle are not specified to the bit, so another library may produce other groups.
    std::mt19937 random(24);
    int listed = 0;
    for (int round = 0; round < 200; ++round) {
        // At most 7 points keeps every group within 7! = 5040 elements, which matters because the
        // conjugation check below grows with the square of the order.
        const int size = std::uniform_int_distribution<int>(1, 7)(random);
        std::vector<Permutation> generators;
        const int count = std::uniform_int_distribution<int>(1, 2)(random);
        for (int g = 0; g < count; ++g)
            generators.push_back(RandomPermutation(random, size));
        const PermutationGroup group(generators);
        const std::optional<std::vector<Permutation>> elements = group.Elements();
        // Elements() can decline to list a group; such a round is skipped and not counted.
        if (!elements)
            continue;
        ++listed;
        std::string trace;
        for (const Permutation& g : generators)
            trace += CanonicalText(g) + " ";
        SCOPED_TRACE(trace);
        // Even rounds read right to left and odd rounds left to right, so both readings meet many
        // different groups.
        const Permutation::Reading reading = Readings[round % 2];
        const CayleyTable table = *MakeCayleyTable(*elements, reading);
        const std::vector<ConjugacyClass> classes = ConjugacyClasses(*elements, table);

        std::size_t total = 0;
        // Shared by all classes of the group: a member inserted twice lies in two classes.
        // Together with the total compared below, this shows that the classes partition the
        // elements.
        std::set<std::uint32_t> seen;
        for (const ConjugacyClass& found : classes) {
            total += found.Size;
            ASSERT_EQ(found.Size, found.Members.size());
            EXPECT_EQ(found.Representative, found.Members.front());
            // Members are compared by their images, because a product computed below is a new
            // permutation that has no index in the element list.
            std::set<std::vector<PointSet::Index>> members;
            for (const std::uint32_t member : found.Members) {
                EXPECT_TRUE(seen.insert(member).second) << "in one class only";
                members.insert((*elements)[member].Images());
                EXPECT_EQ((*elements)[member].Order(), found.ElementOrder);
            }
            // Closed under conjugation by every element, and one class:
            // the representative's conjugates are every member.
            std::set<std::vector<PointSet::Index>> conjugates;
            for (const Permutation& g : *elements) {
                for (const std::uint32_t member : found.Members)
                    ASSERT_TRUE(members.contains((g * (*elements)[member] * g.Inverse()).Images()));
                conjugates.insert((g * (*elements)[found.Representative] * g.Inverse()).Images());
            }
            // Closure alone would also accept two classes merged into one. Equality with the
            // conjugates of a single member rules that out.
            EXPECT_EQ(conjugates, members);
        }
        EXPECT_EQ(total, elements->size());
        // Only the identity has order 1, so sorting by element order must put its class first.
        EXPECT_TRUE((*elements)[classes.front().Representative].IsIdentity());
        EXPECT_TRUE(std::is_sorted(classes.begin(), classes.end(), [](const auto& a, const auto& b) {
            return std::tie(a.ElementOrder, a.Size, a.Representative) <
                   std::tie(b.ElementOrder, b.Size, b.Representative);
        }));

        // The name agrees with what the classes and orders show.
        const GroupName name = NameGroup(*elements, table);
        EXPECT_EQ(name.Order, elements->size());
        // A group is abelian exactly when every element is alone in its class, which makes as many
        // classes as elements.
        const bool abelian = classes.size() == elements->size();
        // The trivial group is abelian but has no invariants, so it is let in by its kind.
        EXPECT_EQ(!name.Invariants.empty() || name.Kind == GroupNameKind::Trivial, abelian);
        std::uint64_t product = 1;
        // Each invariant must divide the next, as in 2, 4, 12, whose product 96 is the order of
        // the group. For a group that is not abelian the list is empty and the loop does nothing.
        for (std::size_t i = 0; i < name.Invariants.size(); ++i) {
            product *= name.Invariants[i];
            if (i > 0) {
                EXPECT_EQ(name.Invariants[i] % name.Invariants[i - 1], 0u);
            }
        }
        if (abelian) {
            EXPECT_EQ(product, elements->size());
        }
        // A finite group is cyclic exactly when some element's order equals the group's. The
        // identity meets this in the trivial group, which has a kind of its own, hence the size
        // condition below.
        const bool cyclic = std::any_of(elements->begin(), elements->end(),
                                        [&](const Permutation& e) { return e.Order() == elements->size(); });
        EXPECT_EQ(name.Kind == GroupNameKind::Cyclic, cyclic && elements->size() > 1);
        // Checked in one direction only: a group of order 2 moving two points also has 2!
        // elements, but is named cyclic.
        if (name.Kind == GroupNameKind::Symmetric) {
            EXPECT_EQ(group.Order(), base::Factorial(group.MovedPoints().size()));
        }
    }
    // Keeps the test from passing with hardly anything checked, should Elements() start to decline
    // most groups.
    EXPECT_GT(listed, 150);
}

}  // namespace
