#include "analysis/cycle_text.h"

namespace analysis {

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
                               std::span<const std::uint32_t> starts)
{
    // Every element followed by a blank or a parenthesis, and every cycle
    // opened and closed: sized once, so that the text is built in one block.
    std::size_t size = elements.size() + 2 * starts.size();
    for (std::string_view element : elements)
        size += element.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : elements.size();
        AppendCycleText(text, elements.subspan(starts[i], end - starts[i]));
        text.push_back(' ');
    }
    return text;
}

}  // namespace analysis
