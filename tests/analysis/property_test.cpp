#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/analysis/recording_view.h"

// Random accepted products, checked against an independent computation:
// the groups composed right to left as maps.

namespace {

using Group = std::vector<std::string>;
using Map = std::map<std::string, std::string>;

const std::vector<std::string> Names = {"1",  "2", "3", "4", "5",  "6",  "7",    "8",   "9",
                                        "10", "a", "A", "b", "xy", "01", "\xe9", "p-q", std::string(30, 'L')};

// A group is a cycle of distinct names, possibly written out several times.
std::vector<Group> RandomProduct(std::mt19937& random)
{
    std::vector<Group> groups(std::uniform_int_distribution<int>(0, 8)(random));
    for (Group& group : groups) {
        std::vector<std::string> names = Names;
        std::shuffle(names.begin(), names.end(), random);
        names.resize(std::uniform_int_distribution<int>(0, 6)(random));
        const int repeats = names.empty() ? 1 : std::uniform_int_distribution<int>(1, 3)(random);
        for (int r = 0; r < repeats; ++r)
            group.insert(group.end(), names.begin(), names.end());
    }
    return groups;
}

std::string TextOf(const std::vector<Group>& groups)
{
    std::string text;
    for (const Group& group : groups) {
        text += "(";
        for (std::size_t i = 0; i < group.size(); ++i)
            text += (i > 0 ? " " : "") + group[i];
        text += ")";
    }
    return text;
}

Map Compose(const std::vector<Group>& groups)
{
    std::set<std::string> elements;
    for (const Group& group : groups)
        elements.insert(group.begin(), group.end());
    Map product;
    for (const std::string& x : elements) {
        std::string y = x;
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            const auto at = std::find(group->begin(), group->end(), y);
            if (at != group->end())
                y = std::next(at) == group->end() ? group->front() : *std::next(at);
        }
        product[x] = y;
    }
    return product;
}

int Transpositions(const std::vector<Group>& groups)
{
    int count = 0;
    for (const Group& group : groups)
        count += std::max<int>(0, std::set<std::string>(group.begin(), group.end()).size() - 1);
    return count;
}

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
        cycles.back().push_back(
            word.substr(word.front() == '(', word.size() - (word.front() == '(') - (word.back() == ')')));
    }
    return cycles;
}

using PropertyTest = AnalysisTest;

TEST_F(PropertyTest, RandomProductsAgreeWithComposedMaps)
{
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
                EXPECT_EQ(product.at(cycle[i]), cycle[(i + 1) % cycle.size()]);
                listed.push_back(cycle[i]);
            }
        }
        std::vector<std::string> sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> distinct;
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
