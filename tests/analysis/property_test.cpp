/*
 * Runs the whole analysis on 3000 random products and compares what the view shows with figures
 * worked out here. RandomProduct gives the groups, TextOf the text handed to Run, and Compose the
 * map from element to image. ParseDisjoint turns the cycles shown back into groups, which are held
 * against that map, while Transpositions and OrderOf supply the expected parity and order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/analysis/recording_view.h"
#include "tests/support/random_products.h"

// Random accepted products, checked against an independent computation:
// the groups composed right to left as maps.

namespace {

using Group = TGroup;
using Map = TElementMap;

// A cycle of n distinct elements is a product of n - 1 transpositions, so (1 2 3)(4 5) counts 2 +
// 1 = 3. The set counts a repeated element once. For an empty group size() - 1 wraps around and
// becomes -1 as an int, which max lifts to 0.
int Transpositions(const std::vector<Group>& groups)
{
    int count = 0;
    for (const Group& group : groups)
        count += std::max<int>(0, std::set<std::string>(group.begin(), group.end()).size() - 1);
    return count;
}

// Raises the product to successive powers until every element maps to itself. For (1 2 3) the
// image of 1 is 2, then 3, then 1, so the answer is 3. Each image must itself be a key, or at()
// throws.
int OrderOf(const Map& product)
{
    Map power = product;
    for (int k = 1;; ++k) {
        if (std::all_of(power.begin(), power.end(),
                        [](const auto& entry) { return entry.first == entry.second; }))
            return k;
        for (auto& entry : power)
            entry.second = product.at(entry.second);
    }
}

std::vector<Group> ParseDisjoint(const std::string& text)
{
    std::vector<Group> cycles;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.front() == '(')
            cycles.emplace_back();
        // Drops a bracket at either end of the word: "(x)" gives substr(1, 3 - 1 - 1), which is
        // "x". The first word must open a cycle, since back() needs one.
        cycles.back().push_back(
            word.substr(word.front() == '(', word.size() - (word.front() == '(') - (word.back() == ')')));
    }
    return cycles;
}

using PropertyTest = AnalysisTest;

TEST_F(PropertyTest, RandomProductsAgreeWithComposedMaps)
{
    // The fixed seed repeats the same products in every run, so a failure can be reproduced.
    std::mt19937 random(20261215);
    for (int run = 0; run < 3000; ++run) {
        const std::vector<Group> groups = RandomProduct(random);
        const std::string text = TextOf(groups);
        SCOPED_TRACE(text);
        Run(text);
        ASSERT_EQ(View.Status, "Nessun errore");

        const Map product = Compose(groups);
        const std::vector<Group> cycles = ParseDisjoint(View.DisjointText);
        std::vector<std::string> listed;
        for (const Group& cycle : cycles) {
            for (std::size_t i = 0; i < cycle.size(); ++i) {
                // The remainder wraps the last element round to the first; in a cycle of one the
                // element must be its own image.
                EXPECT_EQ(product.at(cycle[i]), cycle[(i + 1) % cycle.size()]);
                listed.push_back(cycle[i]);
            }
        }
        std::vector<std::string> sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> distinct;
        // The comparison below relies on the map giving its keys in ascending order.
        for (const auto& entry : product)
            distinct.push_back(entry.first);
        ASSERT_EQ(sorted, distinct);  // every element exactly once

        ASSERT_EQ(View.Steps.size(), listed.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const std::string ending = listed[i] + " " + product.at(listed[i]);
            EXPECT_TRUE(View.Steps[i].ends_with(ending)) << View.Steps[i];
        }
        EXPECT_EQ(View.ParityText, Transpositions(groups) % 2 == 0 ? "Pari" : "Dispari");
        EXPECT_EQ(View.OrderText, std::to_string(OrderOf(product)));
    }
}

}  // namespace
