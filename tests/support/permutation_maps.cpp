/*
 * Turns cycle text into lists of names, those lists into a map from element to image, and composes
 * two such maps.
 */
#include "tests/support/permutation_maps.h"

#include <string>

std::optional<std::vector<TGroup>> CyclesOf(std::string_view text)
{
    std::vector<TGroup> cycles;
    std::string current;
    for (const char c : text) {
        if (c == '(') {
            cycles.emplace_back();
        } else if (c == ' ' || c == ')') {
            // A name is collected only once a cycle is open, so back() has a cycle to add to. The
            // blank between two cycles finds current empty and adds nothing.
            if (!current.empty())
                cycles.back().push_back(current);
            current.clear();
        } else {
            if (cycles.empty())
                return std::nullopt;
            current.push_back(c);
        }
    }
    if (!current.empty())
        return std::nullopt;
    return cycles;
}

TElementMap MapOf(const std::vector<TGroup>& cycles)
{
    // The remainder sends the last element to the first, and a cycle of one element to itself.
    TElementMap map;
    for (const TGroup& cycle : cycles)
        for (std::size_t i = 0; i < cycle.size(); ++i)
            map[cycle[i]] = cycle[(i + 1) % cycle.size()];
    return map;
}

std::optional<TElementMap> After(const TElementMap& first, const TElementMap& second)
{
    TElementMap composed;
    // The result has the keys of second; elements found only in first are left out.
    for (const auto& [x, image] : second) {
        const auto at = first.find(image);
        if (at == first.end())
            return std::nullopt;
        composed[x] = at->second;
    }
    return composed;
}
