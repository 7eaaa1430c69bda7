#pragma once

// What the names and the classes of a listed group both need: where its
// identity is and the order of each element.

#include <cstdint>
#include <vector>

#include "algebra/permutation.h"
#include "groups/cayley_table.h"

namespace groups {

// The place of the identity among elements, which must hold it. O(|G|·points).
std::uint32_t IdentityIndex(const std::vector<algebra::Permutation>& elements);

// The order of each element of the group whose Cayley table is table (in
// either reading), identity being the identity's place: O(|G|·exponent).
std::vector<std::uint64_t> ElementOrders(const CayleyTable& table, std::uint32_t identity);

}  // namespace groups
