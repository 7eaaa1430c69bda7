/*
 * Finds the identity in a listed group, and the order of each element by stepping through its
 * powers in the Cayley table.
 */
#include "groups/element_orders.h"

#include "base/contract.h"

using namespace algebra;

namespace groups {

std::uint32_t IdentityIndex(const std::vector<Permutation>& elements)
{
    for (std::uint32_t i = 0; i < elements.size(); ++i)
        if (elements[i].IsIdentity())
            return i;
    CICLOMASTRO_EXPECT(false, "a group holds its identity");
    return 0;
}

std::vector<std::uint64_t> ElementOrders(const CayleyTable& table, std::uint32_t identity)
{
    std::vector<std::uint64_t> orders(table.size(), 1);
    // An element of order 3 takes two steps, g to g² to the identity, raising its count from 1 to
    // 3; the identity takes none.
    for (std::uint32_t g = 0; g < table.size(); ++g)
        for (std::uint32_t power = g; power != identity; power = table[power][g])
            ++orders[g];
    return orders;
}

}  // namespace groups
