#include "algebra/permutation_text.h"

#include <string_view>
#include <vector>

#include "analysis/cycle_text.h"

std::string DisjointText(const Permutation& p)
{
    std::vector<std::string_view> elements;
    std::vector<std::int32_t> lengths;
    elements.reserve(p.Size());
    for (const auto& cycle : p.Cycles()) {
        for (const Permutation::Index point : cycle)
            elements.push_back(p.Name(point));
        lengths.push_back(static_cast<std::int32_t>(cycle.size()));
    }
    return DisjointCyclesText(elements, lengths);
}

std::string CanonicalText(const Permutation& p)
{
    std::string text;
    std::vector<std::string_view> elements;
    for (const auto& cycle : p.Cycles()) {
        if (cycle.size() < 2)
            continue;
        elements.clear();
        for (const Permutation::Index point : cycle)
            elements.push_back(p.Name(point));
        AppendCycleText(text, elements);
    }
    return text.empty() ? "()" : text;
}
