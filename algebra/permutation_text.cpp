/*
 * Turns a permutation's cycles into text by resolving point indices to names and leaving the
 * brackets to the analysis's writers.
 */
#include "algebra/permutation_text.h"

#include <string_view>
#include <vector>

#include "analysis/cycle_text.h"
#include "analysis/result_display.h"

using namespace analysis;

namespace algebra {

std::string DisjointText(const Permutation& p)
{
    const CycleList cycles = p.Cycles();
    std::vector<std::string_view> elements;
    elements.reserve(p.Size());
    // Same order as Points(), so that Starts() fits elements too.
    for (const Permutation::Index point : cycles.Points())
        elements.push_back(p.Name(point));
    return DisjointCyclesText(elements, cycles.Starts());
}

std::string CanonicalText(const Permutation& p)
{
    std::string text;
    std::vector<std::string_view> names;
    names.reserve(p.Size());
    for (const auto cycle : p.Cycles()) {
        // (1 2 3)(4) gives only the first cycle; the identity leaves text empty.
        if (cycle.size() < 2)
            continue;
        names.clear();
        for (const Permutation::Index point : cycle)
            names.push_back(p.Name(point));
        AppendCycleText(text, names);
    }
    return text.empty() ? "()" : text;
}

std::string_view ParityText(bool even)
{
    // Unqualified, the name would find this function itself and recurse without end.
    return analysis::ParityText(even);
}

}  // namespace algebra
