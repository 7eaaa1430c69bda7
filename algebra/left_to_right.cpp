#include "algebra/left_to_right.h"

#include <optional>

#include "algebra/result_capture.h"

std::string ReversedGroupsText(const TCycleList& source)
{
    std::size_t characters = 0;
    for (std::int32_t k = 1; k <= source.Count; ++k)
        for (std::int32_t position = 1; position <= source.Cycle(k).Count; ++position)
            characters += source.Cycle(k).Item(position).Length + 1;
    std::string text;
    text.reserve(characters + 2 * TCycleList::Capacity);
    for (std::int32_t k = source.Count; k >= 1; --k) {
        const TCycle& group = source.Cycle(k);
        text.push_back('(');
        for (std::int32_t position = 1; position <= group.Count; ++position) {
            if (position > 1)
                text.push_back(' ');
            text.append(group.Item(position).Text());
        }
        text.push_back(')');
    }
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
