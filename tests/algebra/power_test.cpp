// The power of a product for any 64-bit exponent, in the textbooks' form.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "algebra/permutation_details.h"
#include "algebra/product_reading.h"
#include "tests/algebra/accepted_product.h"

using namespace algebra;

namespace {

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

// The power of the product typed as text, as the details show it.
std::string PowerOf(const std::string& text, std::int64_t exponent, std::int32_t degree = 0)
{
    return PowerText(ComputeDetails(AcceptedProduct(text), degree).Value, exponent);
}

TEST(PowerTest, SplitsEachCycleByTheExponentModuloItsLength)
{
    const std::string six = "(1 2 3 4 5 6)";
    const std::string mixed = "(1 2 3)(4 5)(6)";
    const struct {
        std::string text;
        std::int64_t exponent;
        std::string power;
    } cases[] = {
        {"", 5, "()"},
        {"(x)", 7, "()"},
        {six, 0, "()"},
        {six, 1, "(1 2 3 4 5 6)"},
        {six, -1, "(1 6 5 4 3 2)"},
        {six, 2, "(1 3 5)(2 4 6)"},
        {six, 3, "(1 4)(2 5)(3 6)"},
        {six, 4, "(1 5 3)(2 6 4)"},
        {six, 6, "()"},  // the order
        {six, 13, "(1 2 3 4 5 6)"},
        {six, -999999999, "(1 4)(2 5)(3 6)"},  // -999999999 = 3 mod 6
        {six, Min, "(1 5 3)(2 6 4)"},          // -2^63 = 4 mod 6
        {six, Max, "(1 2 3 4 5 6)"},           // 2^63 - 1 = 1 mod 6
        {mixed, 0, "()"},
        {mixed, 2, "(1 3 2)"},
        {mixed, 5, "(1 3 2)(4 5)"},
        {mixed, 6, "()"},  // the order
        {mixed, -4, "(1 3 2)"},
        {mixed, Min, "(1 2 3)"},  // -2^63 = 1 mod 3, 0 mod 2
        {"(α β γ)", 2, "(α γ β)"},
        {"(1 01)(é)", -1, "(01 1)"},
        {"(c b a)(e d)", 1, "(a c b)(d e)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " ^ " + std::to_string(c.exponent));
        EXPECT_EQ(PowerOf(c.text, c.exponent), c.power);
    }
    // With a degree, the same cycles: the points added are fixed.
    EXPECT_EQ(PowerOf("(3 1 2)", -1, 30), "(1 3 2)");
}

TEST(PowerTest, OfAThirtyCycleForEveryExponentWithinTwoTurns)
{
    std::string text = "(";
    for (int i = 0; i < 30; ++i)
        text += (i > 0 ? " " : "") + std::to_string(i);
    text += ")";
    // Element i goes to i + k mod 30, and every cycle lists its elements
    // from its least one, in the order of the cycles' first elements.
    for (std::int64_t k = -60; k <= 60; ++k) {
        SCOPED_TRACE(k);
        const int step = static_cast<int>((k % 30 + 30) % 30);
        std::string expected;
        bool listed[30] = {};
        for (int start = 0; start < 30 && step != 0; ++start) {
            if (listed[start])
                continue;
            expected += "(";
            for (int at = start; !listed[at]; at = (at + step) % 30) {
                expected += (at != start ? " " : "") + std::to_string(at);
                listed[at] = true;
            }
            expected += ")";
        }
        EXPECT_EQ(PowerOf(text, k), expected.empty() ? "()" : expected);
    }
}

}  // namespace
