#include <cstddef>
#include <numeric>

#include "algebra/permutation_details.h"

std::string PowerText(const TProduct& product, std::int64_t exponent)
{
    const TCycleList& disjoint = product.Disjoint;
    std::size_t characters = 0;
    for (std::int32_t k = 1; k <= disjoint.Count; ++k)
        for (std::int32_t position = 1; position <= disjoint.Cycle(k).Count; ++position)
            characters += disjoint.Cycle(k).Item(position).Length;
    // Each element is followed by a blank or ")", each cycle opens with "("
    // and ends with a blank: at most three more characters per element.
    std::string text;
    text.reserve(characters + 3 * TCycle::Capacity);

    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        const std::int32_t length = cycle.Count;
        // The remainder is taken in 64 bits and lies in -length..length, so
        // no exponent overflows, INT64_MIN included.
        std::int32_t step = static_cast<std::int32_t>(exponent % length);
        if (step < 0)
            step += length;
        const std::int32_t cycles = step == 0 ? length : std::gcd(length, step);
        const std::int32_t cycleLength = length / cycles;
        for (std::int32_t start = 0; start < cycles; ++start) {
            text.push_back('(');
            for (std::int32_t j = 0, at = start; j < cycleLength; ++j, at = (at + step) % length) {
                if (j > 0)
                    text.push_back(' ');
                text.append(cycle.Items[at].Text());
            }
            text.append(") ");
        }
    }
    return text;
}
