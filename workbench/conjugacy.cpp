/*
 * Finds a permutation that carries x to y by laying the cycles of one above those of the other,
 * and counts centralisers and conjugacy classes from cycle lengths. FindConjugator sorts both
 * cycle lists by length, maps each point to the one below it and fills the two display rows in the
 * same pass.
 */
#include "workbench/conjugacy.h"

#include <algorithm>
#include <map>
#include <span>

using namespace algebra;

namespace workbench {

namespace {

using Index = Permutation::Index;

// The cycles of p, 1-cycles included, longest first, ties in the order of
// Cycles().
std::vector<std::span<const Index>> LongestFirst(const CycleList& cycles)
{
    // The spans view the points held by cycles, so that list must outlive the result;
    // FindConjugator keeps both lists in locals for this.
    std::vector<std::span<const Index>> sorted;
    for (const auto cycle : cycles)
        sorted.push_back(cycle);
    std::stable_sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a.size() > b.size(); });
    return sorted;
}

void AppendEntries(std::vector<std::string>& entries, const Permutation& p, std::span<const Index> cycle)
{
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        std::string entry = i == 0 ? "(" : "";
        entry += p.Name(cycle[i]);
        if (i + 1 == cycle.size())
            entry += ')';
        entries.push_back(std::move(entry));
    }
}

}  // namespace

std::optional<Conjugation> FindConjugator(const Permutation& x, const Permutation& y,
                                          Permutation::Reading reading)
{
    if (x.Points() != y.Points())
        return std::nullopt;
    const CycleList xCycles = x.Cycles();
    const CycleList yCycles = y.Cycles();
    const auto top = LongestFirst(xCycles);
    const auto bottom = LongestFirst(yCycles);
    if (top.size() != bottom.size())
        return std::nullopt;
    std::vector<Index> images(x.Size());
    Conjugation result{Permutation(), {}, {}};
    for (std::size_t c = 0; c < top.size(); ++c) {
        if (top[c].size() != bottom[c].size())
            return std::nullopt;
        // For x = (1 2)(3) and y = (1 3)(2) this sets 1 to 1, 2 to 3 and 3 to 2. The 1-cycles must
        // be present, or fixed points would get no image of their own.
        for (std::size_t i = 0; i < top[c].size(); ++i)
            images[top[c][i]] = bottom[c][i];
        AppendEntries(result.Top, x, top[c]);
        AppendEntries(result.Bottom, y, bottom[c]);
    }
    // Sending x's cycles onto y's: σ x σ⁻¹ = y with σ acting last, as
    // Compose reads; the other reading wants its inverse.
    Permutation sigma = *Permutation::FromImages(x.Points(), std::move(images));
    result.Conjugator = reading == Permutation::Reading::RightToLeft ? std::move(sigma) : sigma.Inverse();
    return result;
}

base::Integer CentraliserOrder(const Permutation& x)
{
    std::map<std::uint32_t, std::uint32_t> counts;  // cycle length -> how many
    for (const std::uint32_t length : x.CycleLengths())
        ++counts[length];
    base::Integer order = 1;
    // For (1 2)(3 4) on five points: 2^2 · 2! for the two 2-cycles times 1^1 · 1! for the fixed
    // point, so 8.
    for (const auto& [length, count] : counts)
        order *= base::Power(length, count) * base::Factorial(count);
    return order;
}

base::Integer ConjugacyClassSize(const Permutation& x)
{
    // The division is exact, since a subgroup's order divides the group's: 5! / 8 = 15 for (1 2)(3
    // 4) on five points.
    return base::Factorial(x.Size()) / CentraliserOrder(x);
}

}  // namespace workbench
