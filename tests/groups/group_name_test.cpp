// Each name on the textbooks' own presentations of its group, and the
// groups that are none of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups/cayley_table.h"
#include "groups/group_name.h"
#include "groups/permutation_group.h"
#include "tests/groups/integer_cycles.h"

using namespace algebra;
using namespace groups;

namespace {

using Kind = GroupNameKind;

// Goes the whole way from cycles to a name: the generators are closed into a list of elements,
// that list is made into a table, and NameGroup sees only these two. It never sees the generators,
// so different generators of one permutation group must give the same name.
GroupName NameOf(const std::vector<IntegerCycles>& generators,
                 Permutation::Reading reading = Permutation::Reading::RightToLeft)
{
    std::vector<Permutation> permutations;
    for (const IntegerCycles& g : generators)
        permutations.push_back(OfCycles(g));
    const std::vector<Permutation> elements = *PermutationGroup(permutations).Elements();
    return NameGroup(elements, *MakeCayleyTable(elements, reading));
}

// Several cases fit more than one name and so fix which wins. C2 is all of Sym({1, 2}) but is
// called cyclic, and V4 is named before the general abelian kind. S3 is called symmetric rather
// than dihedral, but only while it moves just three points: acting on six, its 6 elements fall far
// short of 6! and it is D3.
TEST(GroupNameTest, TextbookPresentations)
{
    const struct {
        std::string group;
        std::vector<IntegerCycles> generators;
        Kind kind;
        // The subscript depends on the kind. For cyclic groups, V4 and Q8 it is the order, while a
        // dihedral group of order 2n has n, so order 8 gives 4. Symmetric and alternating groups
        // have the number of moved points, 5 for the letters 5..9. It is 0 for the trivial group,
        // for other abelian groups and where there is no name.
        std::uint64_t order, subscript;
        // Invariants each divide the next and multiply to the order, so C2 x C3 is {6} and not {2,
        // 3}. They are empty for the trivial group and for groups that are not abelian.
        std::vector<std::uint64_t> invariants;
    } cases[] = {
        {"trivial", {}, Kind::Trivial, 1, 0, {}},
        {"trivial from the identity", {{{1}, {2}}}, Kind::Trivial, 1, 0, {}},
        {"C2, also Sym({1, 2})", {{{1, 2}}}, Kind::Cyclic, 2, 2, {2}},
        {"C3, also Alt({1, 2, 3})", {{{1, 2, 3}}}, Kind::Cyclic, 3, 3, {3}},
        {"C4, not V4", {{{1, 2, 3, 4}}}, Kind::Cyclic, 4, 4, {4}},
        {"C6 = C2 x C3", {{{1, 2}, {3, 4, 5}}}, Kind::Cyclic, 6, 6, {6}},
        {"V4", {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}}, Kind::Klein, 4, 4, {2, 2}},
        {"V4 on four points moved in pairs", {{{1, 2}}, {{3, 4}}}, Kind::Klein, 4, 4, {2, 2}},
        {"C2 x C6", {{{1, 2}}, {{3, 4, 5, 6, 7, 8}}}, Kind::Abelian, 12, 0, {2, 6}},
        {"C2 x C6, from an element of order 6 and one of order 2",
         {{{1, 2}, {3, 4, 5, 6, 7, 8}}, {{3, 6}, {4, 7}, {5, 8}}},
         Kind::Abelian,
         12,
         0,
         {2, 6}},
        {"C2 x C4", {{{1, 2, 3, 4}}, {{5, 6}}}, Kind::Abelian, 8, 0, {2, 4}},
        {"C2 x C2 x C2", {{{1, 2}}, {{3, 4}}, {{5, 6}}}, Kind::Abelian, 8, 0, {2, 2, 2}},
        {"C3 x C3", {{{1, 2, 3}}, {{4, 5, 6}}}, Kind::Abelian, 9, 0, {3, 3}},
        {"C2 x C4 x C12",
         {{{1, 2}}, {{3, 4, 5, 6}}, {{7, 8, 9, 10}, {11, 12, 13}}},
         Kind::Abelian,
         96,
         0,
         {2, 4, 12}},
        {"D4 = <(1 2 3 4), (1 3)>, of order 8", {{{1, 2, 3, 4}}, {{1, 3}}}, Kind::Dihedral, 8, 4, {}},
        {"D5", {{{1, 2, 3, 4, 5}}, {{2, 5}, {3, 4}}}, Kind::Dihedral, 10, 5, {}},
        {"D6, also S3 x C2", {{{1, 2, 3}}, {{1, 2}}, {{4, 5}}}, Kind::Dihedral, 12, 6, {}},
        {"D3 acting on six points: not all of Sym of its points",
         {{{1, 2, 3}, {4, 5, 6}}, {{1, 4}, {2, 6}, {3, 5}}},
         Kind::Dihedral,
         6,
         3,
         {}},
        {"Q8 in S8",
         {{{1, 2, 4, 7}, {3, 6, 8, 5}}, {{1, 3, 4, 8}, {2, 5, 7, 6}}},
         Kind::Quaternion,
         8,
         8,
         {}},
        // S3 is also the dihedral group of order 6: all of Sym({1, 2, 3}),
        // it is called S3.
        {"S3", {{{1, 2, 3}}, {{1, 2}}}, Kind::Symmetric, 6, 3, {}},
        {"S4", {{{1, 2, 3, 4}}, {{1, 2}}}, Kind::Symmetric, 24, 4, {}},
        {"S5 on letters 5..9", {{{5, 6, 7, 8, 9}}, {{5, 6}}}, Kind::Symmetric, 120, 5, {}},
        {"A4", {{{1, 2, 3}}, {{1, 2}, {3, 4}}}, Kind::Alternating, 12, 4, {}},
        {"A5", {{{1, 2, 3}}, {{1, 2, 3, 4, 5}}}, Kind::Alternating, 60, 5, {}},
        {"A4 x C2: none", {{{1, 2, 3}}, {{1, 2}, {3, 4}}, {{5, 6}}}, Kind::None, 24, 0, {}},
        {"S4 x C2: none", {{{1, 2, 3, 4}}, {{1, 2}}, {{5, 6}}}, Kind::None, 48, 0, {}},
        // a of order 6 and x with x^2 = a^3, x a x^-1 = a^-1, acting on
        // itself: a cyclic subgroup of index 2, but not dihedral.
        {"the dicyclic group of order 12: none",
         {{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, {{1, 7, 4, 10}, {2, 12, 5, 9}, {3, 11, 6, 8}}},
         Kind::None,
         12,
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // Reversing the reading transposes the table. Taking inverses maps one product onto the
        // other, so the group is the same up to isomorphism and the name must not change.
        for (const auto reading : {Permutation::Reading::RightToLeft, Permutation::Reading::LeftToRight}) {
            const GroupName name = NameOf(c.generators, reading);
            EXPECT_EQ(name.Kind, c.kind);
            EXPECT_EQ(name.Order, c.order);
            EXPECT_EQ(name.Subscript, c.subscript);
            EXPECT_EQ(name.Invariants, c.invariants);
        }
    }
}

}  // namespace
