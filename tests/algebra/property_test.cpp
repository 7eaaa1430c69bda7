// Random accepted products: every detail is checked against the product
// composed independently, as maps, from the groups typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "algebra/permutation_details.h"
#include "algebra/product_reading.h"
#include "algebra/result_capture.h"
#include "tests/support/permutation_maps.h"
#include "tests/support/random_products.h"

using namespace analysis;

using namespace algebra;

namespace {

using Cycles = std::vector<std::vector<std::string>>;

// Every element is 0 to 30 digits, with ties in value such as 1, 01 and 001.
const std::vector<std::string> DigitNames = {"0",
                                             "00",
                                             "1",
                                             "01",
                                             "001",
                                             "2",
                                             "3",
                                             "7",
                                             "8",
                                             "9",
                                             "10",
                                             "11",
                                             "12",
                                             "99",
                                             "100",
                                             "0100",
                                             "123456789012345678901234567890"};

// The cycles of a text the algebra wrote, which must read back.
Cycles CyclesIn(const std::string& text)
{
    // A text that does not read back fails the test here, and the fallback to no cycles lets the
    // caller go on without touching an empty optional.
    const std::optional<Cycles> cycles = CyclesOf(text);
    EXPECT_TRUE(cycles.has_value()) << text;
    return cycles.value_or(Cycles{});
}

using ::MapOf;  // of cycles

TElementMap MapOf(const std::string& text)
{
    // The argument is a list of cycles, so this calls the overload brought in by the using
    // declaration above, which this one would otherwise hide.
    return MapOf(CyclesIn(text));
}

// Only the keys of the argument matter. Keeping all of them, fixed elements included, is what lets
// whole maps be compared with ==.
TElementMap Identity(const TElementMap& on)
{
    TElementMap identity;
    for (const auto& [x, image] : on)
        identity[x] = x;
    return identity;
}

// first after second: second acts first; both on the same elements.
TElementMap Composed(const TElementMap& first, const TElementMap& second)
{
    const std::optional<TElementMap> composed = After(first, second);
    EXPECT_TRUE(composed.has_value());
    return composed.value_or(TElementMap{});
}

// The order is the least common multiple of the cycle lengths: cycles of 2 and 3 elements give 6.
std::int64_t OrderOf(const Cycles& cycles)
{
    std::int64_t order = 1;
    // An empty cycle has to be skipped: its length 0 would turn the multiple into 0, and
    // PowerByRepetition would then divide by zero.
    for (const auto& cycle : cycles)
        if (!cycle.empty())  // "()", the identity
            order = std::lcm(order, static_cast<std::int64_t>(cycle.size()));
    return order;
}

// p applied k mod order times.
TElementMap PowerByRepetition(const TElementMap& p, std::int64_t k, std::int64_t order)
{
    TElementMap power = Identity(p);
    // The remainder in C++ takes the sign of k, so the order is added before reducing again: k =
    // -1 with order 6 gives -1, then 5. Nothing negates k, so the least 64-bit value works too.
    // Fewer than order steps are made, however large k is.
    for (std::int64_t times = (k % order + order) % order; times > 0; --times)
        power = Composed(p, power);
    return power;
}

// An empty element passes, since all_of holds on an empty range; the sort key below tests for
// emptiness itself.
bool DigitsOnly(const std::string& element)
{
    return std::all_of(element.begin(), element.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The natural order worked out from its definition: integers (digits only)
// by value, ties by bytes, then every other element by bytes.
std::vector<std::string> ColumnsOf(const std::vector<TGroup>& groups)
{
    std::vector<std::string> columns;
    // Duplicates are dropped by comparing bytes, so 1 and 01 stay two separate columns.
    for (const TGroup& group : groups)
        for (const std::string& element : group)
            if (std::find(columns.begin(), columns.end(), element) == columns.end())
                columns.push_back(element);
    const auto key = [](const std::string& element) {
        const bool integer = !element.empty() && DigitsOnly(element);
        // Leading zeros go, so 0100 becomes 100. For 00 nothing but zeros is found, and min turns
        // npos into the size, leaving an empty string: 0 and 00 tie in value.
        const std::string digits =
            integer ? element.substr(std::min(element.find_first_not_of('0'), element.size())) : "";
        // False sorts before true, so integers come first. Without leading zeros, fewer digits
        // means a smaller value and equal lengths compare as text: 9 comes before 10. No
        // conversion is made, so the 30-digit name cannot overflow. The element itself breaks ties
        // by bytes: 001, 01, 1.
        return std::make_tuple(!integer, digits.size(), digits, element);
    };
    std::sort(columns.begin(), columns.end(),
              [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return columns;
}

// The permutation a text of cycles in the textbooks' form stands for, on
// the elements of on: those it does not name are fixed.
TElementMap MapOn(const std::string& text, const TElementMap& on)
{
    TElementMap map = Identity(on);
    // An element that is not among the keys of on would be added here, and the comparison of the
    // maps would then fail.
    for (const auto& [x, image] : MapOf(text))
        map[x] = image;
    return map;
}

// Checks a text against the map it should stand for: fixed elements left out, each cycle starting
// at its least element, and cycles in ascending order of their first elements. Least is meant by
// position in columns, which must already be in natural order.
void CheckCanonicalForm(const std::string& canonical, const TElementMap& p,
                        const std::vector<std::string>& columns)
{
    const auto rank = [&](const std::string& element) {
        return std::find(columns.begin(), columns.end(), element) - columns.begin();
    };
    const Cycles cycles = CyclesIn(canonical);
    // The identity is settled first, because its text reads as one empty cycle, which the length
    // check below would refuse.
    if (std::all_of(p.begin(), p.end(), [](const auto& entry) { return entry.first == entry.second; })) {
        EXPECT_EQ(canonical, "()");
        return;
    }
    EXPECT_EQ(canonical.find(' ' + std::string("(")), std::string::npos) << "a blank between cycles";
    TElementMap moved;
    for (const auto& [x, image] : p)
        if (x != image)
            moved[x] = image;
    // A fixed element written as a cycle of one would add an entry that moved lacks, so it fails
    // here.
    EXPECT_EQ(MapOf(cycles), moved);
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        // This stops the function before the first element of an empty cycle is read.
        ASSERT_GE(cycles[c].size(), 2u);
        for (const std::string& element : cycles[c])
            EXPECT_LE(rank(cycles[c][0]), rank(element)) << "not started at the least element";
        if (c > 0) {
            EXPECT_LT(rank(cycles[c - 1][0]), rank(cycles[c][0])) << "cycles out of order";
        }
    }
}

// Runs the typed text through the analysis and compares each detail with p, the map composed
// straight from the groups. The checks on inverse, powers, transpositions and two-line form rest
// on p, so a mismatch between p and the disjoint cycles ends the function early.
void CheckProduct(const std::vector<TGroup>& groups, std::mt19937_64& random)
{
    ResultCapture capture(TextOf(groups));
    const std::optional<Product> product = RunAnalysis(capture);
    ASSERT_TRUE(product) << capture.Status;
    const PermutationDetails details = ComputeDetails(*product);

    const TElementMap p = Compose(groups);
    const Cycles cycles = CyclesIn(details.DisjointText);
    ASSERT_EQ(MapOf(cycles), p);
    const std::int64_t order = OrderOf(cycles);

    const std::vector<std::string> columns = ColumnsOf(groups);
    // p · p⁻¹ = id, and p^-1 is the inverse written the same way.
    const TElementMap inverse = MapOn(details.InverseText, p);
    EXPECT_EQ(Composed(p, inverse), Identity(p));
    CheckCanonicalForm(details.InverseText, inverse, columns);
    EXPECT_EQ(PowerText(details.Value, -1), details.InverseText);
    EXPECT_EQ(PowerText(details.Value, 1), details.CanonicalText);
    EXPECT_EQ(PowerText(details.Value, order), "()");

    // p^a · p^b = p^(a+b), for exponents of every size.
    constexpr std::int64_t Limit = 1'000'000'000'000;
    std::uniform_int_distribution<std::int64_t> exponent(-Limit, Limit);
    // The last two pairs put the extremes of the type next to a sum from 0 to 2 * Limit or from -2
    // * Limit to 0, so a + b below cannot overflow. The first pair keeps to small exponents of
    // either sign.
    const std::int64_t pairs[][2] = {
        {exponent(random) % 100, exponent(random) % 100},
        {exponent(random), exponent(random)},
        {std::numeric_limits<std::int64_t>::min(), exponent(random) + Limit},
        {std::numeric_limits<std::int64_t>::max(), exponent(random) - Limit},
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::to_string(a) + " + " + std::to_string(b));
        const TElementMap powerA = MapOn(PowerText(details.Value, a), p);
        EXPECT_EQ(powerA, PowerByRepetition(p, a, order));
        EXPECT_EQ(Composed(powerA, MapOn(PowerText(details.Value, b), p)),
                  MapOn(PowerText(details.Value, a + b), p));
    }

    // The transpositions, typed into the analysis, give p on the moved
    // elements.
    ResultCapture transpositions(details.TranspositionsText);
    ASSERT_TRUE(RunAnalysis(transpositions)) << details.TranspositionsText;
    TElementMap moved;
    for (const auto& [x, image] : p)
        if (x != image)
            moved[x] = image;
    EXPECT_EQ(MapOf(transpositions.DisjointText), moved);
    const Cycles transposed = CyclesIn(details.TranspositionsText);
    // The identity is written "()", a single cycle that is not a pair, hence the exception here
    // and the count of 0 expected below.
    EXPECT_TRUE(std::all_of(transposed.begin(), transposed.end(), [&](const auto& pair) {
        return pair.size() == 2 || details.TranspositionsText == "()";
    }));
    EXPECT_EQ(details.TranspositionsText == "()" ? 0 : static_cast<std::int32_t>(transposed.size()),
              details.TranspositionCount);

    // The number of inversions has the same parity as the permutation, so this checks two separate
    // computations against each other.
    EXPECT_EQ(details.Inversions % 2 == 0, product->EvenParity);

    // The groups are now applied in the opposite order, which can change the result: (1 2)(2 3)
    // gives (1 2 3) from right to left and (1 3 2) from left to right. Parity would not change,
    // but the order may, so it is checked again.
    const TElementMap leftToRight = MapOn(details.LeftToRightText, p);
    EXPECT_EQ(leftToRight, Compose(groups, true));
    CheckCanonicalForm(details.LeftToRightText, leftToRight, columns);
    EXPECT_EQ(details.LeftToRightOrder, OrderOf(CyclesIn(details.LeftToRightText)));

    // The lengths add up to all the elements named, so each fixed one must appear as a 1. Sorted
    // when read backwards means the longest cycle comes first.
    EXPECT_EQ(std::accumulate(details.CycleType.begin(), details.CycleType.end(), 0),
              static_cast<int>(p.size()));
    EXPECT_TRUE(std::is_sorted(details.CycleType.rbegin(), details.CycleType.rend()));
    EXPECT_EQ(details.MovedCount, static_cast<std::int32_t>(moved.size()));
    std::vector<std::string> fixed;
    for (const std::string& x : columns)
        if (p.at(x) == x)
            fixed.push_back(x);
    EXPECT_EQ(details.FixedPoints, fixed);

    EXPECT_EQ(details.TwoLineTop, columns);
    // The sizes must agree before the loop indexes both rows.
    ASSERT_EQ(details.TwoLineBottom.size(), columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(details.TwoLineBottom[i], p.at(columns[i]));
    CheckCanonicalForm(details.CanonicalText, p, columns);
}

TEST(AlgebraPropertyTest, RandomProductsAgreeWithComposedMaps)
{
    // Fixed seeds make a failure repeatable. The exponents have their own generator, so drawing
    // more or fewer of them leaves the sequence of products as it is.
    std::mt19937 random(20261215);
    std::mt19937_64 exponents(10);
    for (int run = 0; run < 2000; ++run) {
        const std::vector<TGroup> groups = RandomProduct(random, run % 2 == 0 ? MixedNames() : DigitNames);
        SCOPED_TRACE(TextOf(groups));
        CheckProduct(groups, exponents);
    }
}

}  // namespace
