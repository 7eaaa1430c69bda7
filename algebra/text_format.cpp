#include <algorithm>
#include <cstddef>

#include "algebra/permutation_details.h"

namespace algebra {

namespace {

// Monospace cells of a text: one per character, the continuation bytes of
// a UTF-8 sequence taking none.
std::size_t Cells(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string CycleTypeText(const std::vector<std::int32_t>& cycleType)
{
    std::string text = "[";
    for (std::size_t i = 0; i < cycleType.size(); ++i) {
        if (i > 0)
            text.append(", ");
        text.append(std::to_string(cycleType[i]));
    }
    text.push_back(']');
    return text;
}

std::string JoinedText(const std::vector<std::string>& elements)
{
    std::string text;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            text.push_back(' ');
        text.append(elements[i]);
    }
    return text;
}

AlignedRows TwoLineRows(const std::vector<std::string>& top, const std::vector<std::string>& bottom)
{
    AlignedRows rows;
    // Blanks are added only before a further entry, so that no line ends
    // in blanks.
    std::size_t pendingTop = 0, pendingBottom = 0;
    for (std::size_t i = 0; i < top.size() && i < bottom.size(); ++i) {
        if (i > 0) {
            ++pendingTop;
            ++pendingBottom;
        }
        rows.Top.append(pendingTop, ' ').append(top[i]);
        rows.Bottom.append(pendingBottom, ' ').append(bottom[i]);
        const std::size_t topCells = Cells(top[i]), bottomCells = Cells(bottom[i]);
        const std::size_t width = std::max(topCells, bottomCells);
        pendingTop = width - topCells;
        pendingBottom = width - bottomCells;
    }
    return rows;
}

}  // namespace algebra
