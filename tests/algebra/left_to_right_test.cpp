// The left-to-right reading computed from the groups against the reading it
// replaces: the whole analysis run again on the groups typed in reverse.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "algebra/left_to_right.h"
#include "algebra/permutation_details.h"
#include "tests/algebra/accepted_product.h"
#include "tests/support/random_products.h"

namespace {

// 30 names, and products of up to 30 groups of up to 30 of them: every
// limit of an accepted text.
std::vector<TGroup> LargeRandomProduct(std::mt19937& random)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 0; i < 30; ++i)
            made.push_back(i % 3 == 0 ? std::to_string(i)
                                      : std::string(1 + i % 7, static_cast<char>('a' + i)));
        return made;
    }();
    std::vector<TGroup> groups(std::uniform_int_distribution<int>(0, 30)(random));
    for (TGroup& group : groups) {
        std::vector<std::string> picked = names;
        std::shuffle(picked.begin(), picked.end(), random);
        picked.resize(std::uniform_int_distribution<int>(0, 30)(random));
        group = picked;
    }
    return groups;
}

TEST(LeftToRightTest, AgreesWithTheAnalysisOfTheReversedGroups)
{
    std::mt19937 random(15);
    for (int run = 0; run < 4000; ++run) {
        const std::vector<TGroup> groups = run % 2 == 0 ? RandomProduct(random) : LargeRandomProduct(random);
        const std::string text = TextOf(groups);
        SCOPED_TRACE(text);
        const TProduct product = AcceptedProduct(text);
        const TLeftToRightReading old = ReadLeftToRight(product);
        const TPermutationDetails details = ComputeDetails(product);
        ASSERT_EQ(details.LeftToRightDisjointText, old.DisjointText);
        ASSERT_EQ(details.LeftToRightOrder, old.Order);
    }
}

}  // namespace
