// The natural order of points: integers by value, then words by bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "algebra/natural_order.h"
#include "algebra/permutation_text.h"

using namespace algebra;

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

// NaturalOrder sorts on a word summarising each name and leaves ties to
// NaturallyBefore: over random names (short and long integers, leading
// zeros, integers past a hundred digits, prefixes, zero and high bytes) it
// must give the order NaturallyBefore gives.
TEST(NaturalOrderTest, NaturalOrderAgreesWithNaturallyBefore)
{
    std::mt19937 random(15);
    const auto pick = [&random](int below) {
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    const std::string alphabets[] = {"0123456789", "0000000019", "ab", std::string("a\0\xff-9", 5)};
    for (int run = 0; run < 300; ++run) {
        std::vector<std::string> names;
        for (int count = 1 + pick(40); static_cast<int>(names.size()) < count;) {
            const std::string& alphabet = alphabets[pick(4)];
            const int length = pick(8) == 0 ? 120 + pick(20) : 1 + pick(12);
            std::string name;
            for (int i = 0; i < length; ++i)
                name.push_back(alphabet[pick(static_cast<int>(alphabet.size()))]);
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        const PointSet points(names);
        std::vector<std::string> expected = names;
        std::sort(expected.begin(), expected.end(), NaturallyBefore);
        std::vector<std::string> ordered;
        for (const PointSet::Index point : NaturalOrder(points))
            ordered.emplace_back(points.Name(point));
        ASSERT_EQ(ordered, expected) << "run " << run;
    }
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
