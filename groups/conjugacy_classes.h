#pragma once

// The conjugacy classes of a small group whose elements are listed.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "algebra/permutation.h"
#include "groups/cayley_table.h"

namespace groups {

struct ConjugacyClass {
    // Indices into the elements: the first of the class in their order,
    // and every member, increasing.
    std::uint32_t Representative = 0;
    std::vector<std::uint32_t> Members;
    std::size_t Size = 0;            // Members.size()
    std::uint64_t ElementOrder = 1;  // the order of each member
    // The cycle lengths of each member on the elements' points, 1-cycles
    // included, longest first.
    std::vector<std::int32_t> CycleType;
};

// The conjugacy classes of the group whose elements are elements (distinct,
// on one set of points, closed under the product, as
// PermutationGroup::Elements gives them), with table their Cayley table in
// either reading (MakeCayleyTable): the class of h is every g h g⁻¹.
// Ordered by the order of their elements (so the identity's class comes
// first), then by size, then by the place of their representative among
// elements. Their sizes add up to |G|. O(|G|² + |G|·points).
std::vector<ConjugacyClass> ConjugacyClasses(const std::vector<algebra::Permutation>& elements,
                                             const CayleyTable& table);

}  // namespace groups
