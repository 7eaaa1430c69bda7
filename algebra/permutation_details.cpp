#include "algebra/permutation_details.h"

#include <algorithm>
#include <functional>

#include "algebra/column_order.h"
#include "algebra/cycle_texts.h"
#include "algebra/flat_permutation.h"
#include "algebra/left_to_right.h"

using namespace AlgebraInternal;

namespace {

void ComputeCycleCounts(const TCycleList& disjoint, TPermutationDetails& details)
{
    details.CycleType.reserve(static_cast<std::size_t>(disjoint.Count));
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        details.CycleType.push_back(cycle.Count);
        if (cycle.Count >= 2) {
            details.MovedCount += cycle.Count;
            details.TranspositionCount += cycle.Count - 1;
        } else {
            details.FixedPoints.emplace_back(cycle.Items[0].Text());
        }
    }
    std::sort(details.CycleType.begin(), details.CycleType.end(), std::greater<>());
}

void ComputeTwoLine(const TFlatPermutation& flat, const TColumnOrder& order, TPermutationDetails& details)
{
    details.TwoLineTop.reserve(static_cast<std::size_t>(flat.Count));
    details.TwoLineBottom.reserve(static_cast<std::size_t>(flat.Count));
    std::uint8_t imageRank[TFlatPermutation::Capacity];
    for (std::int32_t column = 0; column < flat.Count; ++column) {
        const std::uint8_t slot = order.Columns[column];
        details.TwoLineTop.emplace_back(flat.Elements[slot]->Text());
        details.TwoLineBottom.emplace_back(flat.Elements[flat.Image[slot]]->Text());
        imageRank[column] = order.Rank[flat.Image[slot]];
    }
    // At most 435 pairs: counting them all is cheaper than anything cleverer.
    for (std::int32_t left = 0; left < flat.Count; ++left)
        for (std::int32_t right = left + 1; right < flat.Count; ++right)
            details.Inversions += imageRank[left] > imageRank[right];
}

}  // namespace

TPermutationDetails ComputeDetailsWithoutLeftToRight(const TProduct& product)
{
    const TCycleList& disjoint = product.Disjoint;
    const TFlatPermutation flat = Flatten(disjoint);
    const TColumnOrder order = ColumnOrder(flat, product.Source);

    TPermutationDetails details;
    details.DisjointText = DisjointText(disjoint);
    details.CanonicalText = CanonicalText(disjoint, order);
    details.InverseText = InverseText(disjoint);
    ComputeCycleCounts(disjoint, details);
    details.TranspositionsText = TranspositionsText(disjoint);
    ComputeTwoLine(flat, order, details);
    return details;
}

TPermutationDetails ComputeDetails(const TProduct& product)
{
    TPermutationDetails details = ComputeDetailsWithoutLeftToRight(product);
    TLeftToRightReading reading = ReadLeftToRight(product);
    details.LeftToRightDisjointText = std::move(reading.DisjointText);
    details.LeftToRightOrder = reading.Order;
    return details;
}
