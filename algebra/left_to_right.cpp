#include "algebra/left_to_right.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "algebra/result_capture.h"

std::string ReversedGroupsText(const TCycleList& source)
{
    // Up to 900 elements: sized exactly first, then each element's whole
    // storage copied at once into slack behind the text, which compiles to
    // a few moves instead of a copy of variable length.
    std::size_t size = 0;
    for (std::int32_t k = 1; k <= source.Count; ++k) {
        const TCycle& group = source.Cycle(k);
        size += 2 + static_cast<std::size_t>(std::max(group.Count - 1, 0));
        for (std::int32_t position = 1; position <= group.Count; ++position)
            size += group.Item(position).Length;
    }
    std::string text(size + TElement::Capacity, ' ');
    char* out = text.data();
    for (std::int32_t k = source.Count; k >= 1; --k) {
        const TCycle& group = source.Cycle(k);
        *out++ = '(';
        for (std::int32_t position = 1; position <= group.Count; ++position) {
            const TElement& element = group.Item(position);
            std::memcpy(out, element.Chars, TElement::Capacity);
            out += element.Length;
            *out = position < group.Count ? ' ' : ')';
            ++out;
        }
        if (group.Count == 0)
            *out++ = ')';
    }
    text.resize(size);
    return text;
}

TLeftToRightReading ReadLeftToRight(const TProduct& product)
{
    ResultCapture capture(ReversedGroupsText(product.Source));
    const std::optional<TProduct> reversed = RunAnalysis(capture);
    // Always accepted (see ReversedGroupsText); should that ever fail, the
    // reading stays the empty product rather than show a refused text.
    if (!reversed)
        return {};
    return {std::move(capture.DisjointText), reversed->Order};
}
