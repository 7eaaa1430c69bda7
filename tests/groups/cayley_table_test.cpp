// The Cayley table of S3 written out by hand, in both readings, and its CSV.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/permutation_text.h"
#include "groups/cayley_table.h"
#include "groups/permutation_group.h"
#include "tests/groups/integer_cycles.h"

using namespace algebra;
using namespace groups;

namespace {

// Both tests depend on the order of this list as well as its contents, because the entries of a
// Cayley table are positions in it.
std::vector<Permutation> S3Elements()
{
    const std::vector<Permutation> generators = {OfCycles({{1, 2, 3}}), OfCycles({{1, 2}})};
    return *PermutationGroup(generators).Elements();
}

TEST(CayleyTableTest, S3ByHand)
{
    const std::vector<Permutation> elements = S3Elements();
    std::vector<std::string> texts;
    // The order is asserted before any table is compared, since it gives the indices below their
    // meaning: 1 is (2 3) and 5 is (1 3).
    for (const Permutation& e : elements)
        texts.push_back(CanonicalText(e));
    // Bottom rows 123, 132, 213, 231, 312, 321.
    ASSERT_EQ(texts, (std::vector<std::string>{"()", "(2 3)", "(1 2)", "(1 2 3)", "(1 3 2)", "(1 3)"}));

    // Row times column, the column acting first: (1 2)(2 3) = (1 2 3), so
    // row 2 (0-based), column 1 is 3.
    const CayleyTable rightToLeft = {
        {0, 1, 2, 3, 4, 5}, {1, 0, 4, 5, 2, 3}, {2, 3, 0, 1, 5, 4},
        {3, 2, 5, 4, 0, 1}, {4, 5, 1, 0, 3, 2}, {5, 4, 3, 2, 1, 0},
    };
    // MakeCayleyTable returns an optional, and an empty one compares unequal to a table, so this
    // also fails when no table was made.
    EXPECT_EQ(MakeCayleyTable(elements), rightToLeft);
    // The row acting first is the transposed table.
    CayleyTable leftToRight = rightToLeft;
    // Swapping the indices swaps which factor acts first: row 1, column 2 held 4 and now takes the
    // 3 from row 2, column 1.
    for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < 6; ++c)
            leftToRight[r][c] = rightToLeft[c][r];
    EXPECT_EQ(MakeCayleyTable(elements, Permutation::Reading::LeftToRight), leftToRight);

    // The CSV counts elements from 1, so row 1 of the table, {1, 0, 4, 5, 2, 3}, becomes the
    // header 2 followed by 2,1,5,6,3,4.
    EXPECT_EQ(CayleyCsv(rightToLeft), ",1,2,3,4,5,6\r\n"
                                      "1,1,2,3,4,5,6\r\n"
                                      "2,2,1,5,6,3,4\r\n"
                                      "3,3,4,1,2,6,5\r\n"
                                      "4,4,3,6,5,1,2\r\n"
                                      "5,5,6,2,1,4,3\r\n"
                                      "6,6,5,4,3,2,1\r\n");
}

TEST(CayleyTableTest, NotClosedGivesNothing)
{
    // With the last element (1 3) removed, the product (2 3)(1 2 3) = (1 3) of two remaining
    // elements has no index to write.
    std::vector<Permutation> elements = S3Elements();
    elements.pop_back();
    EXPECT_FALSE(MakeCayleyTable(elements).has_value());
}

}  // namespace
