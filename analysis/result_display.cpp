#include "analysis/result_display.h"

#include "analysis/result_view.h"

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
    if (n % 2 == 0)
        EvenParity = !EvenParity;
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

void ShowResults(const TCycleList& list)
{
    EvenParity = true;
    std::string disjointText;
    for (std::int32_t i = 1; i <= list.Count; ++i) {
        disjointText.append(CycleText(list.Cycle(i)));
        disjointText.push_back(' ');
    }
    SetDisjointText(disjointText);
    SetParityText(EvenParity ? "Pari" : "Dispari");

    std::int32_t order = 1;
    for (std::int32_t i = 1; i <= list.Count; ++i)
        order = Lcm(order, list.Cycle(i).Count);
    SetOrderText(std::to_string(order));
}
