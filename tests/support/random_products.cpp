/*
 * Makes random products of cycles, writes them as text and works out their permutation by
 * following one element at a time through the groups. The text and the map come from the same list
 * of groups, so a test can compare what the program makes of the text with the map.
 */
#include "tests/support/random_products.h"

#include <algorithm>
#include <iterator>
#include <set>

const std::vector<std::string>& MixedNames()
{
    static const std::vector<std::string> names = {"1", "2",  "3",  "4",    "5",   "6",
                                                   "7", "8",  "9",  "10",   "a",   "A",
                                                   "b", "xy", "01", "\xe9", "p-q", std::string(30, 'L')};
    return names;
}

std::vector<TGroup> RandomProduct(std::mt19937& random, const std::vector<std::string>& names)
{
    std::vector<TGroup> groups(std::uniform_int_distribution<int>(0, 8)(random));
    for (TGroup& group : groups) {
        std::vector<std::string> picked = names;
        std::shuffle(picked.begin(), picked.end(), random);
        // Cutting a shuffled copy keeps the names distinct. The list passed in needs at least 6
        // names, or resize would pad it with empty ones.
        picked.resize(std::uniform_int_distribution<int>(0, 6)(random));
        const int repeats = picked.empty() ? 1 : std::uniform_int_distribution<int>(1, 3)(random);
        for (int r = 0; r < repeats; ++r)
            group.insert(group.end(), picked.begin(), picked.end());
    }
    return groups;
}

std::string TextOf(const std::vector<TGroup>& groups)
{
    std::string text;
    for (const TGroup& group : groups) {
        text += "(";
        for (std::size_t i = 0; i < group.size(); ++i)
            text += (i > 0 ? " " : "") + group[i];
        text += ")";
    }
    return text;
}

namespace {

std::string Apply(const TGroup& group, const std::string& x)
{
    // The first occurrence is enough for a cycle written out several times: in a b a b, b is
    // followed by a, just as the wrap to the front gives in a b.
    const auto at = std::find(group.begin(), group.end(), x);
    if (at == group.end())
        return x;
    return std::next(at) == group.end() ? group.front() : *std::next(at);
}

}  // namespace

TElementMap Compose(const std::vector<TGroup>& groups, bool leftToRight)
{
    // Every named element gets an entry, even one the product leaves fixed.
    std::set<std::string> elements;
    for (const TGroup& group : groups)
        elements.insert(group.begin(), group.end());
    TElementMap product;
    for (const std::string& x : elements) {
        std::string y = x;
        if (leftToRight) {
            for (const TGroup& group : groups)
                y = Apply(group, y);
        } else {
            // For (1 2)(2 3), 1 is fixed by the right group and then goes to 2; from left to right
            // it would go to 2 and then 3.
            for (auto group = groups.rbegin(); group != groups.rend(); ++group)
                y = Apply(*group, y);
        }
        product[x] = y;
    }
    return product;
}
