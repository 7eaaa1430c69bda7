// The power of a product for any 64-bit exponent, in the main window's
// format.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "algebra/permutation_details.h"
#include "tests/algebra/accepted_product.h"

namespace {

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

TEST(PowerTest, SplitsEachCycleByTheExponentModuloItsLength)
{
    const std::string six = "(1 2 3 4 5 6)";
    const std::string mixed = "(1 2 3)(4 5)(6)";  // the analysis writes (1 2 3) (6) (4 5)
    const struct {
        std::string text;
        std::int64_t exponent;
        std::string power;
    } cases[] = {
        {"", 5, ""},
        {"(x)", 7, "(x) "},
        {six, 0, "(1) (2) (3) (4) (5) (6) "},
        {six, 1, "(1 2 3 4 5 6) "},
        {six, -1, "(1 6 5 4 3 2) "},
        {six, 2, "(1 3 5) (2 4 6) "},
        {six, 3, "(1 4) (2 5) (3 6) "},
        {six, 4, "(1 5 3) (2 6 4) "},
        {six, 6, "(1) (2) (3) (4) (5) (6) "},  // the order
        {six, 13, "(1 2 3 4 5 6) "},
        {six, -999999999, "(1 4) (2 5) (3 6) "},  // -999999999 = 3 mod 6
        {six, Min, "(1 5 3) (2 6 4) "},           // -2^63 = 4 mod 6
        {six, Max, "(1 2 3 4 5 6) "},             // 2^63 - 1 = 1 mod 6
        {mixed, 0, "(1) (2) (3) (6) (4) (5) "},
        {mixed, 2, "(1 3 2) (6) (4) (5) "},
        {mixed, 5, "(1 3 2) (6) (4 5) "},
        {mixed, 6, "(1) (2) (3) (6) (4) (5) "},  // the order
        {mixed, -4, "(1 3 2) (6) (4) (5) "},
        {mixed, Min, "(1 2 3) (6) (4) (5) "},  // -2^63 = 1 mod 3, 0 mod 2
        {"(α β γ)", 2, "(α γ β) "},
        {"(1 01)(é)", -1, "(1 01) (é) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " ^ " + std::to_string(c.exponent));
        EXPECT_EQ(PowerText(AcceptedProduct(c.text), c.exponent), c.power);
    }
}

TEST(PowerTest, OfAThirtyCycleForEveryExponentWithinTwoTurns)
{
    std::string text = "(";
    for (int i = 0; i < 30; ++i)
        text += (i > 0 ? " " : "") + std::to_string(i);
    const TProduct product = AcceptedProduct(text + ")");
    // Element i goes to i + k mod 30, and every cycle lists its elements
    // from its least one, in the order of the cycles' first elements.
    for (std::int64_t k = -60; k <= 60; ++k) {
        SCOPED_TRACE(k);
        const int step = static_cast<int>((k % 30 + 30) % 30);
        std::string expected;
        bool listed[30] = {};
        for (int start = 0; start < 30; ++start) {
            if (listed[start])
                continue;
            expected += "(";
            for (int at = start; !listed[at]; at = (at + step) % 30) {
                expected += (at != start ? " " : "") + std::to_string(at);
                listed[at] = true;
            }
            expected += ") ";
        }
        EXPECT_EQ(PowerText(product, k), expected);
    }
}

}  // namespace
