/*
 * Flattens the cycles into one array of text views plus the index where each cycle starts, folding
 * parity and order in the same pass, then hands the view its three texts.
 */
#include "analysis/result_display.h"

#include <numeric>
#include <string_view>

#include "analysis/cycle_text.h"

namespace analysis {

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    return std::gcd(a, b);
}

std::int32_t Lcm(std::int32_t a, std::int32_t b)
{
    return std::lcm(a, b);
}

ResultSummary ShowResults(ResultView& view, const TCycleList& list)
{
    // The list holds at most 30 elements in all (the pool's capacity).
    std::string_view elements[TCycle::Capacity];
    std::uint32_t starts[TCycleList::Capacity];
    std::size_t count = 0;
    // An empty list leaves these values: even, order 1.
    ResultSummary summary{true, 1};
    for (std::int32_t i = 1; i <= list.Count; ++i) {
        const TCycle& cycle = list.Cycle(i);
        // Lengths 3, 1, 2 give starts 0, 3, 4.
        starts[i - 1] = static_cast<std::uint32_t>(count);
        for (std::int32_t position = 1; position <= cycle.Count; ++position)
            elements[count++] = cycle.Item(position).Text();
        // An even-length cycle is an odd permutation, so each one flips the parity.
        if (cycle.Count % 2 == 0)
            summary.EvenParity = !summary.EvenParity;
        summary.Order = Lcm(summary.Order, cycle.Count);
    }
    view.SetDisjointText(
        DisjointCyclesText({elements, count}, {starts, static_cast<std::size_t>(list.Count)}));
    view.SetParityText(std::string(ParityText(summary.EvenParity)));
    view.SetOrderText(std::to_string(summary.Order));
    return summary;
}

}  // namespace analysis
