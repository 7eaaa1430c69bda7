// The group of the rows: on its generators' points and 1..n only, named,
// and with its classes when its elements are listed.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "workbench/bench_group.h"

using namespace workbench;

namespace {

using Orbits = std::vector<std::vector<std::string>>;

BenchGroup GroupOf(const Bench& bench)
{
    const BenchResults results = EvaluateBench(bench);
    return EvaluateBenchGroup(bench, results, GeneratorNames(bench));
}

TEST(BenchGroupTest, OrbitsOnlyOnTheGeneratorsPointsAndOneToN)
{
    // Leftover points in other entries join no orbit.
    Bench bench;
    bench.Rows = {{"r", "(1 2 3 4)"}, {"s", "(1 3)"}, {"t", "(7 8)"}};
    bench.Generators = {"r", "s"};
    bench.Expressions = {"(5 6)"};
    bench.Equations = {{.Kind = BenchEquation::Kind::Root, .P = "", .R = "", .Q = "(9 10)", .K = 2}};
    const BenchGroup group = GroupOf(bench);
    EXPECT_EQ(group.Orbits, (Orbits{{"1", "2", "3", "4"}}));
    EXPECT_TRUE(group.Transitive);
    EXPECT_EQ(group.Points->Names(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(group.Membership, (std::vector<std::optional<bool>>{false}));
    bench.Degree = 6;
    EXPECT_EQ(GroupOf(bench).Orbits, (Orbits{{"1", "2", "3", "4"}, {"5"}, {"6"}}));
}

TEST(BenchGroupTest, NamedWithItsClassesWhenListed)
{
    Bench bench;
    bench.Rows = {{"r", "(1 2 3 4)"}, {"s", "(1 3)"}};
    const BenchGroup d4 = GroupOf(bench);
    ASSERT_TRUE(d4.Name);
    EXPECT_EQ(d4.Name->Kind, groups::GroupNameKind::Dihedral);
    EXPECT_EQ(d4.Name->Subscript, 4u);
    EXPECT_EQ(d4.Name->Order, 8u);
    ASSERT_EQ(d4.Classes.size(), 5u);
    EXPECT_EQ(d4.Elements[d4.Classes[0].Representative], "()");
    EXPECT_EQ(d4.Elements[d4.Classes[1].Representative], "(1 3)(2 4)");
    EXPECT_EQ(std::accumulate(d4.Classes.begin(), d4.Classes.end(), std::size_t{0},
                              [](std::size_t sum, const groups::ConjugacyClass& c) { return sum + c.Size; }),
              8u);

    // S6 is not listed: no name, no classes, as before only recognised.
    bench.Rows = {{"r", "(1 2 3 4 5 6)"}, {"s", "(1 2)"}};
    const BenchGroup s6 = GroupOf(bench);
    EXPECT_FALSE(s6.Name);
    EXPECT_TRUE(s6.Classes.empty());
    EXPECT_EQ(s6.Kind, groups::GroupKind::Symmetric);
}

}  // namespace
