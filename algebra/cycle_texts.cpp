#include "algebra/cycle_texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace AlgebraInternal {

namespace {

// The characters of every element of disjoint, once.
std::size_t ElementCharacters(const TCycleList& disjoint)
{
    std::size_t characters = 0;
    for (std::int32_t k = 1; k <= disjoint.Count; ++k)
        for (std::int32_t position = 1; position <= disjoint.Cycle(k).Count; ++position)
            characters += disjoint.Cycle(k).Item(position).Length;
    return characters;
}

// Enough for every element once with a blank or parenthesis on each side,
// so that a text is built with one allocation.
std::size_t CycleTextRoom(const TCycleList& disjoint)
{
    return ElementCharacters(disjoint) + 3 * TCycle::Capacity + 2;
}

// Appends "(" and then element(0), element(1), ... element(count - 1)
// separated by blanks, and ")".
template <typename ElementAt> void AppendCycle(std::string& text, std::int32_t count, ElementAt element)
{
    text.push_back('(');
    for (std::int32_t i = 0; i < count; ++i) {
        if (i > 0)
            text.push_back(' ');
        text.append(element(i).Text());
    }
    text.push_back(')');
}

}  // namespace

std::string DisjointText(const TCycleList& disjoint)
{
    std::string text;
    text.reserve(CycleTextRoom(disjoint));
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        AppendCycle(text, cycle.Count, [&](std::int32_t i) -> const TElement& { return cycle.Items[i]; });
        text.push_back(' ');
    }
    return text;
}

std::string InverseText(const TCycleList& disjoint)
{
    std::string text;
    text.reserve(CycleTextRoom(disjoint));
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        AppendCycle(text, cycle.Count, [&](std::int32_t i) -> const TElement& {
            return cycle.Items[(cycle.Count - i) % cycle.Count];
        });
        text.push_back(' ');
    }
    return text;
}

std::string CanonicalText(const TCycleList& disjoint, const TColumnOrder& order)
{
    // Each moving cycle with the position and rank of its least element.
    struct TStart {
        std::uint8_t rank;
        std::uint8_t cycle;     // 1-based, as in disjoint
        std::uint8_t position;  // 0-based
    };
    TStart starts[TCycleList::Capacity];
    std::int32_t moving = 0;
    std::int32_t slot = 0;  // the flat slot of the cycle's first element
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const std::int32_t length = disjoint.Cycle(k).Count;
        if (length >= 2) {
            TStart& start = starts[moving++];
            start = {order.Rank[slot], static_cast<std::uint8_t>(k), 0};
            for (std::int32_t i = 1; i < length; ++i) {
                if (order.Rank[slot + i] < start.rank) {
                    start.rank = order.Rank[slot + i];
                    start.position = static_cast<std::uint8_t>(i);
                }
            }
        }
        slot += length;
    }
    if (moving == 0)
        return "()";
    std::sort(starts, starts + moving, [](const TStart& a, const TStart& b) { return a.rank < b.rank; });

    std::string text;
    text.reserve(CycleTextRoom(disjoint));
    for (std::int32_t c = 0; c < moving; ++c) {
        const TCycle& cycle = disjoint.Cycle(starts[c].cycle);
        const std::int32_t first = starts[c].position;
        AppendCycle(text, cycle.Count, [&](std::int32_t i) -> const TElement& {
            return cycle.Items[(first + i) % cycle.Count];
        });
    }
    return text;
}

std::string TranspositionsText(const TCycleList& disjoint)
{
    // A cycle of length L gives L - 1 pairs, each naming its first element
    // again, which may be up to 30 characters long: the exact length first.
    std::size_t characters = 0;
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        for (std::int32_t last = cycle.Count - 1; last >= 1; --last)
            characters += cycle.Items[0].Length + cycle.Items[last].Length + 3;
    }
    std::string text;
    text.reserve(characters);
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        for (std::int32_t last = cycle.Count - 1; last >= 1; --last) {
            text.push_back('(');
            text.append(cycle.Items[0].Text());
            text.push_back(' ');
            text.append(cycle.Items[last].Text());
            text.push_back(')');
        }
    }
    return text;
}

}  // namespace AlgebraInternal
