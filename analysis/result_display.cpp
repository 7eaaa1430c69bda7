#include "analysis/result_display.h"

std::string CycleText(const TCycle& cycle)
{
    const std::int32_t n = cycle.Count;
    std::string text = "(";
    for (std::int32_t i = 1; i < n; ++i) {
        text.append(cycle.Item(i).Text());
        text.push_back(' ');
    }
    text.append(cycle.Item(n).Text());
    text.push_back(')');
    return text;
}

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    const std::int32_t r = a % b;
    return r == 0 ? b : Gcd(b, r);
}

std::int32_t Lcm(std::int32_t a, std::int32_t b)
{
    return a * b / Gcd(a, b);
}

TResultSummary ShowResults(ResultView& view, const TCycleList& list)
{
    TResultSummary summary{true, 1};
    std::string disjointText;
    for (std::int32_t i = 1; i <= list.Count; ++i) {
        const TCycle& cycle = list.Cycle(i);
        disjointText.append(CycleText(cycle));
        disjointText.push_back(' ');
        if (cycle.Count % 2 == 0)
            summary.EvenParity = !summary.EvenParity;
    }
    view.SetDisjointText(disjointText);
    view.SetParityText(summary.EvenParity ? "Pari" : "Dispari");

    for (std::int32_t i = 1; i <= list.Count; ++i)
        summary.Order = Lcm(summary.Order, list.Cycle(i).Count);
    view.SetOrderText(std::to_string(summary.Order));
    return summary;
}
