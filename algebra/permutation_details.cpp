#include "algebra/permutation_details.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "algebra/natural_order.h"
#include "algebra/permutation_text.h"

namespace algebra {

namespace {

using Index = Permutation::Index;

// For each cycle (a1 a2 ... aL), L >= 2, in order, "(a1 aL)(a1 aL-1)...(a1 a2)";
// "()" when there is none.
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
    return text.empty() ? "()" : text;
}

void ComputeCycleCounts(const Permutation& p, const CycleList& cycles, PermutationDetails& details)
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

// p's points in natural order.
void ComputeTwoLine(const Permutation& p, PermutationDetails& details)
{
    details.TwoLineTop = p.Points()->Names();
    details.TwoLineBottom.reserve(p.Size());
    for (Index point = 0; point < p.Size(); ++point)
        details.TwoLineBottom.emplace_back(p.Name(p.Image(point)));
    // At most 32,640 pairs, on 256 points: counting them all is cheaper
    // than anything cleverer at the sizes that occur.
    for (Index left = 0; left < p.Size(); ++left)
        for (Index right = left + 1; right < p.Size(); ++right)
            details.Inversions += p.Image(left) > p.Image(right);
}

// A point of S_n's: an integer from 1 to degree, in ASCII digits with no
// sign and no leading zero.
bool IsPointOfDegree(std::string_view name, std::int32_t degree)
{
    if (name.empty() || name.size() > 3 || name[0] == '0')
        return false;
    std::int32_t value = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= degree;
}

// The points 1..degree, or why the product's points are not all among
// them: the first in natural order that is not.
struct DegreePoints {
    SharedPoints Points;
    std::string Refusal;
};

DegreePoints PointsOfDegree(const PointSet& points, std::int32_t degree)
{
    for (const Index point : NaturalOrder(points)) {
        if (!IsPointOfDegree(points.Name(point), degree)) {
            const std::string n = std::to_string(degree);
            return {nullptr, "Grado " + n + " non applicato: «" + std::string(points.Name(point)) +
                                 "» non è un intero da 1 a " + n +
                                 " (cifre, senza segno e senza zeri davanti); i dettagli riguardano i soli "
                                 "elementi del testo"};
        }
    }
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(degree));
    for (std::int32_t i = 1; i <= degree; ++i)
        names.push_back(std::to_string(i));
    return {std::make_shared<const PointSet>(names), {}};
}

}  // namespace

PermutationDetails ComputeDetails(const ProductReadings& product, std::int32_t degree)
{
    PermutationDetails details;
    details.DisjointText = DisjointText(product.RightToLeft);
    details.Warnings = ElementWarnings(*product.RightToLeft.Points());

    std::optional<Permutation> rightToLeft, leftToRight;
    if (degree > 0 && degree <= MaxDegree) {
        const DegreePoints points = PointsOfDegree(*product.RightToLeft.Points(), degree);
        if (points.Points) {
            rightToLeft = product.RightToLeft.OnPoints(points.Points);
            leftToRight = product.LeftToRight.OnPoints(points.Points);
        } else {
            details.Warnings.push_back(points.Refusal);
        }
    }
    if (!rightToLeft) {
        rightToLeft = InNaturalOrder(product.RightToLeft);
        leftToRight = InNaturalOrder(product.LeftToRight);
    }

    const Permutation& p = *rightToLeft;
    const CycleList cycles = p.Cycles();
    details.CanonicalText = CanonicalText(p);
    details.InverseText = CanonicalText(p.Inverse());
    ComputeCycleCounts(p, cycles, details);
    details.TranspositionsText = TranspositionsText(p, cycles);
    ComputeTwoLine(p, details);
    details.LeftToRightText = CanonicalText(*leftToRight);
    details.LeftToRightOrder = static_cast<std::int32_t>(leftToRight->Order());
    details.Value = std::move(*rightToLeft);
    return details;
}

std::string PowerText(const Permutation& value, std::int64_t exponent)
{
    return CanonicalText(value.Power(exponent));
}

std::vector<std::string> ElementWarnings(const PointSet& points)
{
    // The look-alikes of an operator, which a text copied from a book may
    // hold: minus sign, en dash, ring operator, middle dot.
    static constexpr std::string_view LoneSigns[] = {"\u2212", "\u2013", "\u2218", "\u00b7"};
    std::vector<std::string> warnings;
    // Most texts call for none: the points are put in order only when one does.
    bool any = false;
    for (Index point = 0; point < points.Size() && !any; ++point) {
        const std::string_view name = points.Name(point);
        any = name.find_first_of(",;") != std::string_view::npos ||
              std::find(std::begin(LoneSigns), std::end(LoneSigns), name) != std::end(LoneSigns);
    }
    if (!any)
        return warnings;
    for (const Index point : NaturalOrder(points)) {
        const std::string name(points.Name(point));
        if (name.find_first_of(",;") != std::string::npos) {
            warnings.push_back("«" + name + "» è un solo elemento: separa gli elementi con spazi");
        } else if (std::find(std::begin(LoneSigns), std::end(LoneSigns), name) != std::end(LoneSigns)) {
            warnings.push_back("«" + name +
                               "» è un elemento a sé: i cicli si compongono scrivendoli uno accanto "
                               "all'altro, senza segni fra loro");
        }
    }
    return warnings;
}

}  // namespace algebra
