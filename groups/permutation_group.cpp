/*
 * Builds a permutation group from generators and answers questions about it. The constructor fixes
 * one sorted domain, rewrites the generators on it, then derives the stabiliser chain and the
 * order; every index used later refers to that domain. Base, orbit lengths, membership and
 * elements are read from the chain, while orbits and moved points come from the generators alone.
 */
#include "groups/permutation_group.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "algebra/natural_order.h"
#include "groups/stabiliser_chain.h"

using namespace algebra;

namespace groups {

using detail::Images;
using detail::Point;

namespace {

// points and every point of every generator, in their natural order.
SharedPoints DomainOf(std::span<const Permutation> generators, const SharedPoints& points)
{
    std::vector<std::string_view> names;
    const auto addAll = [&names](const PointSet& set) {
        for (PointSet::Index point = 0; point < set.Size(); ++point)
            names.push_back(set.Name(point));
    };
    if (points)
        addAll(*points);
    for (const Permutation& g : generators)
        addAll(*g.Points());
    // Sorting comes first because unique drops only neighbouring duplicates, and Orbits relies on
    // indices following natural order.
    std::sort(names.begin(), names.end(), NaturallyBefore);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return std::make_shared<const PointSet>(names);
}

std::vector<Images> ImagesOf(const std::vector<Permutation>& generators)
{
    std::vector<Images> images;
    images.reserve(generators.size());
    for (const Permutation& g : generators)
        images.push_back(g.Images());
    return images;
}

}  // namespace

PermutationGroup::PermutationGroup(std::span<const Permutation> generators, const SharedPoints& points)
    : points_(DomainOf(generators, points))
{
    generators_.reserve(generators.size());
    for (const Permutation& g : generators)
        generators_.push_back(*g.OnPoints(points_));  // the domain holds every point of g
    // The chain takes the rewritten generators, since its images must all be indexed by points_.
    chain_ = detail::BuildChain(points_->Size(), ImagesOf(generators_));
    order_ = detail::ChainOrder(*chain_);
}

std::vector<std::string> PermutationGroup::Base() const
{
    std::vector<std::string> base;
    for (const auto& [point, length] : detail::BaseAndOrbitLengths(*chain_))
        base.emplace_back(points_->Name(point));
    return base;
}

std::vector<std::uint64_t> PermutationGroup::OrbitLengths() const
{
    std::vector<std::uint64_t> lengths;
    // Levels with a one-point orbit are left out; they contribute a factor of 1, so the product is
    // still the order. Entries match those of Base one for one.
    for (const auto& [point, length] : detail::BaseAndOrbitLengths(*chain_))
        lengths.push_back(length);
    return lengths;
}

std::vector<std::vector<std::string>> PermutationGroup::Orbits() const
{
    // Points are indexed in natural order, so each orbit fills in order and
    // the orbits come numbered by their least points.
    const std::vector<std::uint32_t> numbers = detail::OrbitNumbers(points_->Size(), ImagesOf(generators_));
    std::vector<std::vector<std::string>> orbits;
    for (Point point = 0; point < numbers.size(); ++point) {
        // Orbits are numbered as their first points appear, so a new number is just one past the
        // end: numbers 0, 1, 0 put the first and third points together.
        if (numbers[point] >= orbits.size())
            orbits.resize(numbers[point] + 1);
        orbits[numbers[point]].emplace_back(points_->Name(point));
    }
    return orbits;
}

bool PermutationGroup::IsTransitive() const
{
    // A fixed point of the domain is an orbit of its own and counts here; an empty domain passes.
    return Orbits().size() <= 1;
}

std::vector<std::string> PermutationGroup::MovedPoints() const
{
    std::vector<std::string> moved;
    // The group moves a point exactly when some generator does, so checking the generators is
    // enough.
    for (Point point = 0; point < points_->Size(); ++point)
        if (std::any_of(generators_.begin(), generators_.end(),
                        [point](const Permutation& g) { return g.Image(point) != point; }))
            moved.emplace_back(points_->Name(point));
    return moved;
}

bool PermutationGroup::Contains(const Permutation& p) const
{
    const std::optional<Permutation> onPoints = p.OnPoints(points_);
    // A permutation that cannot be put on this domain is no member.
    return onPoints && detail::Sifts(*chain_, onPoints->Images());
}

std::optional<std::vector<Permutation>> PermutationGroup::Elements(std::size_t limit) const
{
    // Checked before anything is listed: order 720 with limit 500 gives nullopt. The cap of 2^30
    // holds however large the limit.
    if (order_ > static_cast<unsigned long>(std::min<std::size_t>(limit, 1UL << 30)))
        return std::nullopt;
    std::vector<Images> elements = detail::AllElements(*chain_);
    // Lexicographic order of the images puts the identity first and makes the result independent
    // of the chain's own order.
    std::sort(elements.begin(), elements.end());
    std::vector<Permutation> result;
    result.reserve(elements.size());
    for (Images& e : elements)
        result.push_back(*Permutation::FromImages(points_, std::move(e)));
    return result;
}

}  // namespace groups
