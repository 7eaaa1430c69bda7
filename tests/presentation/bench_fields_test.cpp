// What the bench's fields read and write beside the bench itself: k as
// typed, and the group an answer is in.

#include <gtest/gtest.h>

#include <limits>

#include "presentation/bench_fields.h"

using namespace presentation;

namespace {

TEST(BenchFieldsTest, ReadsKAsTyped)
{
    // Blanks around the number and one leading sign are accepted, but a blank inside, a second
    // sign or a decimal point is not. Both ends of the int64_t range are read exactly, and one
    // past the maximum gives no value instead of wrapping or being clamped.
    const struct {
        const char* typed;
        std::optional<std::int64_t> k;
    } cases[] = {
        {"2", 2},
        {" +3 ", 3},
        {"-1", -1},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"tre", std::nullopt},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
        {"2.0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bench::ReadExponent(c.typed), c.k) << '"' << c.typed << '"';
}

TEST(BenchFieldsTest, NamesTheSymmetricGroupOfAnAnswer)
{
    // The short name needs the points to be exactly 1 to n, with no points at all counting as n =
    // 0. A gap, as in 1, 2, 5, or a name like 01, which is not the text 1, makes the answer list
    // its points.
    const struct {
        std::vector<std::string> points;
        const char* group;
    } cases[] = {
        {{"1", "2", "3", "4", "5"}, "in S₅"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "in S₁₂"},
        {{}, "in S₀"},
        {{"1", "2", "5"}, "sui punti {1, 2, 5}"},
        {{"a", "b", "c"}, "sui punti {a, b, c}"},
        {{"01", "2"}, "sui punti {01, 2}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bench::InSymmetricGroup(algebra::PointSet(c.points)), c.group) << c.group;
}

}  // namespace
