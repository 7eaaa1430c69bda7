#include "algebra/permutation_details.h"

#include <algorithm>
#include <functional>

#include "algebra/analysis_order.h"
#include "algebra/column_order.h"
#include "algebra/permutation_text.h"

using namespace AlgebraInternal;

namespace {

using Index = Permutation::Index;

// For each cycle (a1 a2 ... aL), L >= 2, in order, "(a1 aL)(a1 aL-1)...(a1 a2)".
std::string TranspositionsText(const Permutation& p, const CycleList& cycles)
{
    std::string text;
    for (const auto cycle : cycles) {
        for (std::size_t last = cycle.size() - 1; last >= 1; --last) {
            text.push_back('(');
            text.append(p.Name(cycle[0]));
            text.push_back(' ');
            text.append(p.Name(cycle[last]));
            text.push_back(')');
        }
    }
    return text;
}

void ComputeCycleCounts(const Permutation& p, const CycleList& cycles, TPermutationDetails& details)
{
    details.CycleType.reserve(cycles.Count());
    for (const auto cycle : cycles) {
        const auto length = static_cast<std::int32_t>(cycle.size());
        details.CycleType.push_back(length);
        if (length >= 2) {
            details.MovedCount += length;
            details.TranspositionCount += length - 1;
        } else {
            details.FixedPoints.emplace_back(p.Name(cycle[0]));
        }
    }
    std::sort(details.CycleType.begin(), details.CycleType.end(), std::greater<>());
}

// columns: the product with its points in column order.
void ComputeTwoLine(const Permutation& columns, TPermutationDetails& details)
{
    details.TwoLineTop = columns.Points()->Names();
    details.TwoLineBottom.reserve(columns.Size());
    for (Index point = 0; point < columns.Size(); ++point)
        details.TwoLineBottom.emplace_back(columns.Name(columns.Image(point)));
    // At most 435 pairs: counting them all is cheaper than anything cleverer.
    for (Index left = 0; left < columns.Size(); ++left)
        for (Index right = left + 1; right < columns.Size(); ++right)
            details.Inversions += columns.Image(left) > columns.Image(right);
}

}  // namespace

TProductReadings ReadProduct(const TProduct& product)
{
    TProductReadings readings;
    readings.RightToLeft = Permutation::FromProduct(product);
    const Permutation leftToRight =
        Permutation::FromGroups(product.Source, Permutation::Reading::LeftToRight);
    readings.LeftToRight = leftToRight.InOrder(CyclesInAnalysisOrder(leftToRight).Points());
    readings.Columns = ColumnOrder(readings.RightToLeft, product.Source);
    return readings;
}

TPermutationDetails ComputeDetails(const TProductReadings& product)
{
    const Permutation& p = product.RightToLeft;
    const CycleList cycles = p.Cycles();
    const Permutation columns = p.InOrder(product.Columns);

    TPermutationDetails details;
    details.DisjointText = DisjointText(p);
    details.CanonicalText = CanonicalText(columns);
    details.InverseText = DisjointText(p.Inverse());
    ComputeCycleCounts(p, cycles, details);
    details.TranspositionsText = TranspositionsText(p, cycles);
    ComputeTwoLine(columns, details);
    details.LeftToRightDisjointText = DisjointText(product.LeftToRight);
    details.LeftToRightOrder = static_cast<std::int32_t>(product.LeftToRight.Order());
    return details;
}

TPermutationDetails ComputeDetails(const TProduct& product)
{
    return ComputeDetails(ReadProduct(product));
}

std::string PowerText(const Permutation& p, std::int64_t exponent)
{
    return DisjointText(p.Power(exponent));
}

std::string PowerText(const TProduct& product, std::int64_t exponent)
{
    return PowerText(Permutation::FromProduct(product), exponent);
}
