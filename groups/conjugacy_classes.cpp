/*
 * Splits a listed group into conjugacy classes using index lookups in its Cayley table instead of
 * multiplying permutations. Identity, orders and inverses are worked out first; then each element
 * not yet placed starts a class, which is filled by conjugating it with the whole group.
 */
#include "groups/conjugacy_classes.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "groups/element_orders.h"

using namespace algebra;

namespace groups {

std::vector<ConjugacyClass> ConjugacyClasses(const std::vector<Permutation>& elements,
                                             const CayleyTable& table)
{
    const auto size = static_cast<std::uint32_t>(elements.size());
    const std::uint32_t identity = IdentityIndex(elements);
    const std::vector<std::uint64_t> orders = ElementOrders(table, identity);
    std::vector<std::uint32_t> inverse(size);
    // The inverse of g is the column where row g holds the identity; in a group's table each row
    // has exactly one.
    for (std::uint32_t g = 0; g < size; ++g)
        inverse[g] = static_cast<std::uint32_t>(std::find(table[g].begin(), table[g].end(), identity) -
                                                table[g].begin());

    // g h g⁻¹ in one reading is g⁻¹ h g in the other: over every g, the
    // same class either way.
    std::vector<bool> placed(size, false);
    std::vector<ConjugacyClass> classes;
    // Since h increases and whole classes are placed at once, the first unplaced h is the smallest
    // index of its class, as Representative needs.
    for (std::uint32_t h = 0; h < size; ++h) {
        if (placed[h])
            continue;
        ConjugacyClass found;
        found.Representative = h;
        for (std::uint32_t g = 0; g < size; ++g) {
            const std::uint32_t conjugate = table[table[g][h]][inverse[g]];
            // Different g can give the same conjugate: in S_3 the three transpositions are each
            // reached twice. The mark keeps Members free of repeats.
            if (!placed[conjugate]) {
                placed[conjugate] = true;
                found.Members.push_back(conjugate);
            }
        }
        std::sort(found.Members.begin(), found.Members.end());
        found.Size = found.Members.size();
        found.ElementOrder = orders[h];
        // Conjugate permutations share cycle type and order, so those of h hold for the whole
        // class.
        std::vector<std::uint32_t> lengths = elements[h].CycleLengths();
        std::sort(lengths.begin(), lengths.end(), std::greater<>());
        found.CycleType.assign(lengths.begin(), lengths.end());
        classes.push_back(std::move(found));
    }
    // Representatives are distinct, so no two classes tie and the order is fully determined.
    std::sort(classes.begin(), classes.end(), [](const ConjugacyClass& a, const ConjugacyClass& b) {
        return std::tie(a.ElementOrder, a.Size, a.Representative) <
               std::tie(b.ElementOrder, b.Size, b.Representative);
    });
    return classes;
}

}  // namespace groups
