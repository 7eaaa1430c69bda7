#include "algebra/product_reading.h"

#include <numeric>
#include <string_view>

#include "analysis/element_index.h"

using namespace analysis;

namespace algebra {

using Index = Permutation::Index;

Permutation PermutationOfProduct(const Product& product)
{
    const TCycleList& disjoint = product.Disjoint;
    std::string_view names[TCycle::Capacity];
    std::vector<Index> images;
    images.reserve(TCycle::Capacity);
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        const auto first = static_cast<Index>(images.size());
        for (std::int32_t position = 1; position <= cycle.Count; ++position) {
            names[images.size()] = cycle.Item(position).Text();
            images.push_back(static_cast<Index>(images.size() + 1));
        }
        if (cycle.Count > 0)
            images.back() = first;  // the last closes the cycle
    }
    auto points = std::make_shared<const PointSet>(std::span(names, images.size()));
    return *Permutation::FromImages(std::move(points), std::move(images));
}

Permutation PermutationOfGroups(const TCycleList& groups, Permutation::Reading reading)
{
    const bool leftToRight = reading == Permutation::Reading::LeftToRight;
    // Every element of every group as its number, numbered in the order the
    // groups are read: up to 900 look-ups, each a hash and one compare.
    ElementIndex index;
    std::uint8_t numbers[TCycleList::Capacity][TCycle::Capacity];
    for (std::int32_t step = 0; step < groups.Count; ++step) {
        const std::int32_t k = leftToRight ? groups.Count - 1 - step : step;
        const TCycle& group = groups.Cycles[k];
        for (std::int32_t position = 0; position < group.Count; ++position)
            numbers[k][position] = index.Add(group.Items[position]);
    }

    const auto size = static_cast<std::size_t>(index.Count());
    // The product is built from the group that acts last to the one that
    // acts first, each composed on the right of what is built so far: then
    // a group changes only the images of its own elements, each taking the
    // image of its successor. The new images are all read before any is
    // written, since a group may name an element twice (with the same
    // successor, as the analysis accepted it).
    std::vector<Index> images(size);
    std::iota(images.begin(), images.end(), Index{0});
    Index taken[TCycle::Capacity];
    for (std::int32_t step = 0; step < groups.Count; ++step) {
        // The group that acts step groups before the last.
        const std::int32_t k = leftToRight ? groups.Count - 1 - step : step;
        const std::uint8_t* group = numbers[k];
        const std::int32_t count = groups.Cycles[k].Count;
        for (std::int32_t position = 0; position + 1 < count; ++position)
            taken[position] = images[group[position + 1]];
        if (count > 0)
            taken[count - 1] = images[group[0]];
        for (std::int32_t position = 0; position < count; ++position)
            images[group[position]] = taken[position];
    }

    std::string_view names[ElementIndex::Capacity];
    for (std::int32_t number = 0; number < index.Count(); ++number)
        names[number] = index.Element(number).Text();
    return *Permutation::FromImages(std::make_shared<const PointSet>(std::span(names, size)),
                                    std::move(images));
}

ProductReadings ReadProduct(const Product& product)
{
    return {PermutationOfProduct(product),
            PermutationOfGroups(product.Source, Permutation::Reading::LeftToRight)};
}

PermutationDetails ComputeDetails(const Product& product, std::int32_t degree)
{
    return ComputeDetails(ReadProduct(product), degree);
}

}  // namespace algebra
