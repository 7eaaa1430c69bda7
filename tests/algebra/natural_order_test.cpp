// The natural order of points: integers by value, then words by bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "algebra/natural_order.h"
#include "algebra/permutation_text.h"

namespace {

TEST(NaturalOrderTest, SortsIntegersByValueThenWordsByBytes)
{
    // Already in natural order.
    const std::vector<std::string> sorted = {
        "0",    "00", "001", "01", "1", "2", "9",  "10", "99", "100",   "123456789012345678901234567890",
        "-1",   "1a", "A",   "B",  "Z", "a", "ab", "b",  "b2", "città", "z",
        "\xff",
    };
    std::vector<std::string> shuffled = sorted;
    std::mt19937 random(7);
    for (int run = 0; run < 20; ++run) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        std::sort(shuffled.begin(), shuffled.end(), NaturallyBefore);
        EXPECT_EQ(shuffled, sorted);
    }
    for (const std::string& point : sorted)
        EXPECT_FALSE(NaturallyBefore(point, point)) << point;
}

TEST(NaturalOrderTest, GivesTheCanonicalForm)
{
    const auto points =
        std::make_shared<const PointSet>(std::vector<std::string>{"c", "b", "a", "e", "d", "10", "9"});
    // (c b a)(d e)(10 9)
    const Permutation p = *Permutation::FromCycles(points, {{0, 1, 2}, {4, 3}, {5, 6}});
    EXPECT_EQ(CanonicalText(InNaturalOrder(p)), "(9 10)(a c b)(d e)");
    EXPECT_EQ(InNaturalOrder(p), p);
}

}  // namespace
