// The cycle types of S_n against known counts, and the counts against n!.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups/cycle_types.h"

using namespace groups;

namespace {

TEST(CycleTypesTest, S6)
{
    const CycleTypeTable table = CycleTypesOfSymmetric(6);
    // An assertion, because the loop below indexes the table's rows by the eleven expected ones.
    ASSERT_EQ(table.Rows.size(), 11u);  // the partitions of 6
    EXPECT_EQ(table.Rows.front().Type, (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(table.Rows.back().Type, (std::vector<std::int32_t>{6}));
    // Rows come in ascending lexicographic order of type. A count is 6! divided by the product of
    // the cycle lengths and the factorials of their multiplicities: for {2, 2, 1, 1} that is 720 /
    // (2·2·2!·2!) = 45. The order is the least common multiple of the lengths, and a type is even
    // when 6 minus its number of cycles is, here 6 - 4 = 2.
    const struct {
        std::vector<std::int32_t> type;
        const char* count;
        std::uint64_t order;
        bool even;
    } rows[] = {
        {{1, 1, 1, 1, 1, 1}, "1", 1, true},
        {{2, 1, 1, 1, 1}, "15", 2, false},
        {{2, 2, 1, 1}, "45", 2, true},
        {{2, 2, 2}, "15", 2, false},
        {{3, 1, 1, 1}, "40", 3, true},
        {{3, 2, 1}, "120", 6, false},
        {{3, 3}, "40", 3, true},
        {{4, 1, 1}, "90", 4, false},
        {{4, 2}, "90", 4, true},
        {{5, 1}, "144", 5, true},
        {{6}, "120", 6, false},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.Rows[i].Type, rows[i].type);
        EXPECT_EQ(base::DecimalText(table.Rows[i].Count), rows[i].count);
        EXPECT_EQ(table.Rows[i].Order, rows[i].order);
        EXPECT_EQ(table.Rows[i].Even, rows[i].even);
    }
    // Sums of the counts above over types of equal order: order 2 has 15 + 45 + 15 = 75 elements,
    // and order 6 has 120 + 120 = 240.
    const std::map<std::uint64_t, std::string> perOrder = {{1, "1"},   {2, "75"},  {3, "80"},
                                                           {4, "180"}, {5, "144"}, {6, "240"}};
    std::map<std::uint64_t, std::string> got;
    for (const auto& [order, count] : table.PerOrder)
        got[order] = base::DecimalText(count);
    EXPECT_EQ(got, perOrder);
    EXPECT_EQ(table.Total, 720);

    // With true only the even types stay: 1 + 45 + 40 + 40 + 90 + 144 = 360.
    const CycleTypeTable a6 = CycleTypesOfSymmetric(6, true);
    EXPECT_EQ(a6.Rows.size(), 6u);
    EXPECT_EQ(a6.Total, 360);
    EXPECT_EQ(a6.PerOrder.at(4), 90);
    // Both types of order 6, {3, 2, 1} and {6}, are odd, so the map has no entry for 6 at all, not
    // one with a zero count.
    EXPECT_EQ(a6.PerOrder.count(6), 0u);
}

TEST(CycleTypesTest, EveryTableSumsToTheGroupsOrder)
{
    // p(n) rows, n! elements in all, half of them even once n >= 2.
    const std::uint32_t partitions[] = {1, 2, 3, 5, 7, 11, 15, 22, 30, 42};
    for (std::uint32_t n = MinCycleTypeDegree; n <= MaxCycleTypeDegree; ++n) {
        SCOPED_TRACE(n);
        const base::Integer factorial = base::Factorial(n);
        const CycleTypeTable table = CycleTypesOfSymmetric(n);
        const CycleTypeTable even = CycleTypesOfSymmetric(n, true);
        // The list of p(n) stops at n = 10; larger degrees are checked by their sums alone.
        if (n <= std::size(partitions)) {
            EXPECT_EQ(table.Rows.size(), partitions[n - 1]);
        }
        base::Integer sum = 0, perOrder = 0, evenSum = 0;
        for (const CycleTypeRow& row : table.Rows)
            sum += row.Count;
        for (const auto& [order, count] : table.PerOrder)
            perOrder += count;
        for (const CycleTypeRow& row : even.Rows)
            evenSum += row.Count;
        EXPECT_EQ(sum, factorial);
        EXPECT_EQ(perOrder, factorial);
        EXPECT_EQ(table.Total, factorial);
        // S1 holds only the identity, which is even, so it does not halve: 1 / 2 would round down
        // to 0.
        EXPECT_EQ(evenSum, n == 1 ? base::Integer(1) : base::Integer(factorial / 2));
        EXPECT_EQ(even.Total, evenSum);
    }
    EXPECT_EQ(CycleTypesOfSymmetric(30).Rows.size(), 5604u);
    // The map is sorted by order, so its last key is the largest: 4620 = 3·4·5·7·11, from cycle
    // lengths that add up to exactly 30.
    EXPECT_EQ(CycleTypesOfSymmetric(30).PerOrder.rbegin()->first, 4620u);  // Landau's g(30)
    // Degrees just outside the range, 0 and 31, give a table without rows.
    EXPECT_TRUE(CycleTypesOfSymmetric(0).Rows.empty());
    EXPECT_TRUE(CycleTypesOfSymmetric(31).Rows.empty());
}

}  // namespace
