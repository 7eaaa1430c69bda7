/*
 * Builds the multiplication table of a list of permutations by computing each product and looking
 * up its place in the list, then writes such a table as CSV. Entries are indices from 0 in the
 * table and become places from 1 just in the text.
 */
#include "groups/cayley_table.h"

#include <algorithm>
#include <map>

using namespace algebra;

namespace groups {

std::optional<CayleyTable> MakeCayleyTable(const std::vector<Permutation>& elements,
                                           Permutation::Reading reading)
{
    // Keyed by the images, so that finding a product takes a logarithmic number of comparisons
    // instead of a scan of the list.
    std::map<std::vector<Permutation::Index>, std::uint32_t> places;
    for (std::uint32_t i = 0; i < elements.size(); ++i)
        places.emplace(elements[i].Images(), i);
    CayleyTable table(elements.size(), std::vector<std::uint32_t>(elements.size()));
    for (std::size_t r = 0; r < elements.size(); ++r) {
        for (std::size_t c = 0; c < elements.size(); ++c) {
            const Permutation product = reading == Permutation::Reading::RightToLeft
                                            ? Compose(elements[r], elements[c])
                                            : Compose(elements[c], elements[r]);
            // Images alone don't say which points they act on, so the points are compared too
            // before a match counts.
            const auto found = places.find(product.Images());
            if (found == places.end() || product.Points() != elements[r].Points())
                return std::nullopt;
            table[r][c] = found->second;
        }
    }
    return table;
}

std::string CayleyCsv(const CayleyTable& table)
{
    std::string csv;
    for (std::size_t c = 0; c < table.size(); ++c)
        csv += "," + std::to_string(c + 1);
    csv += "\r\n";
    for (std::size_t r = 0; r < table.size(); ++r) {
        csv += std::to_string(r + 1);
        for (const std::uint32_t entry : table[r])
            csv += "," + std::to_string(entry + 1);
        csv += "\r\n";
    }
    return csv;
}

}  // namespace groups
