#include "analysis/cycle_text.h"

void AppendCycleText(std::string& text, std::span<const std::string_view> cycle)
{
    text.push_back('(');
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        if (i > 0)
            text.push_back(' ');
        text.append(cycle[i]);
    }
    text.push_back(')');
}

std::string DisjointCyclesText(std::span<const std::string_view> elements,
                               std::span<const std::int32_t> lengths)
{
    // Every element followed by a blank or a parenthesis, and every cycle
    // opened and closed: sized once, so that the text is built in one block.
    std::size_t size = elements.size() + 2 * lengths.size();
    for (std::string_view element : elements)
        size += element.size();
    std::string text;
    text.reserve(size);
    std::size_t first = 0;
    for (const std::int32_t length : lengths) {
        AppendCycleText(text, elements.subspan(first, static_cast<std::size_t>(length)));
        text.push_back(' ');
        first += static_cast<std::size_t>(length);
    }
    return text;
}
