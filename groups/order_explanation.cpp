/*
 * Joins the chain's orbit lengths into a product and appends the order.
 */
#include "groups/order_explanation.h"

#include <cstdint>
#include <vector>

using namespace algebra;

namespace groups {

std::string OrderExplanation(const PermutationGroup& group)
{
    const std::vector<std::uint64_t> lengths = group.OrbitLengths();
    std::string text = "|G| = ";
    for (std::size_t i = 0; i < lengths.size(); ++i)
        text += (i == 0 ? "" : " · ") + std::to_string(lengths[i]);
    // A lone length is already the order; with no lengths, the order 1 directly follows the first
    // equals sign.
    if (lengths.size() != 1)
        text += (lengths.empty() ? "" : " = ") + base::DecimalText(group.Order());
    return text;
}

}  // namespace groups
