/*
 * Computes with permutations held as one image index per point over a shared, unchanging set of
 * names. FromImages and FromCycles test their input and return nothing when it is bad; other
 * results go to the private constructor, which states the same rule as a contract. Powers, orders
 * and parity come from walking the cycles. Composing two permutations or comparing them first puts
 * both on one PointSet, by way of OnPoints, because indices mean the same point only within the
 * same set.
 */
#include "algebra/permutation.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/contract.h"

namespace algebra {

// Copies the names into one string, so the views passed in need not outlive the set. The names
// "ab" and "c" give chars_ "abc" and ends_ 2, 3. The ends are 32-bit, which bounds the total
// length of the names.
PointSet::PointSet(std::span<const std::string_view> names)
{
    std::size_t size = 0;
    for (const std::string_view name : names)
        size += name.size();
    chars_.reserve(size);
    ends_.reserve(names.size());
    for (const std::string_view name : names) {
        chars_.append(name);
        ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
    }
    // For 32 names or fewer byName_ stays empty, and Find and NamesAreDistinct take that as the
    // signal to scan. The sort must come before the check below, which relies on it for larger
    // sets.
    if (names.size() > SearchedInOrder) {
        byName_.resize(names.size());
        std::iota(byName_.begin(), byName_.end(), Index{0});
        std::sort(byName_.begin(), byName_.end(), [this](Index a, Index b) { return Name(a) < Name(b); });
    }
    CICLOMASTRO_EXPECT(NamesAreDistinct(), "the names of a point set are distinct");
}

bool PointSet::NamesAreDistinct() const
{
    // In sorted order equal names are neighbours, so one pass over adjacent pairs is enough.
    if (!byName_.empty())
        return std::adjacent_find(byName_.begin(), byName_.end(),
                                  [this](Index a, Index b) { return Name(a) == Name(b); }) == byName_.end();
    for (Index a = 0; a < Size(); ++a)
        for (Index b = a + 1; b < Size(); ++b)
            if (Name(a) == Name(b))
                return false;
    return true;
}

// The temporary vector of views lives until the delegated constructor returns, by which time the
// characters have been copied.
PointSet::PointSet(const std::vector<std::string>& names)
    : PointSet(std::vector<std::string_view>(names.begin(), names.end()))
{
}

std::vector<std::string> PointSet::Names() const
{
    std::vector<std::string> names;
    names.reserve(Size());
    for (Index point = 0; point < Size(); ++point)
        names.emplace_back(Name(point));
    return names;
}

std::optional<PointSet::Index> PointSet::Find(std::string_view name) const
{
    if (byName_.empty()) {
        for (Index point = 0; point < Size(); ++point)
            if (Name(point) == name)
                return point;
        return std::nullopt;
    }
    const auto found =
        std::lower_bound(byName_.begin(), byName_.end(), name,
                         [this](Index point, std::string_view key) { return Name(point) < key; });
    // lower_bound gives the first name not less than the one sought, which may be the end or a
    // different, greater name.
    if (found == byName_.end() || Name(*found) != name)
        return std::nullopt;
    return *found;
}

CycleList::CycleList(std::initializer_list<std::initializer_list<Index>> cycles)
{
    for (const auto& cycle : cycles) {
        Open();
        for (const Index point : cycle)
            Push(point);
    }
}

namespace {

// Every index below images.size() exactly once.
bool IsPermutation(const std::vector<PointSet::Index>& images)
{
    std::vector<bool> hit(images.size());
    for (const PointSet::Index image : images) {
        // The range test must come first, since it guards the access to hit. With as many images
        // as indices, none out of range and none repeated, every index is hit.
        if (image >= images.size() || hit[image])
            return false;
        hit[image] = true;
    }
    return true;
}

// One empty set serves every default permutation, so two of them share a pointer and compare
// without any lookup.
const SharedPoints& NoPoints()
{
    static const SharedPoints none = std::make_shared<const PointSet>(std::span<const std::string_view>{});
    return none;
}

std::vector<PointSet::Index> IdentityImages(std::size_t size)
{
    std::vector<PointSet::Index> images(size);
    std::iota(images.begin(), images.end(), PointSet::Index{0});
    return images;
}

// The points of both, those of first in their order and then those of
// second that first does not hold.
SharedPoints UnionOf(const PointSet& first, const PointSet& second)
{
    // The views point into first and second, which only have to live until the new set has copied
    // them. Points a b and b c give a b c.
    std::vector<std::string_view> names;
    for (PointSet::Index point = 0; point < first.Size(); ++point)
        names.push_back(first.Name(point));
    for (PointSet::Index point = 0; point < second.Size(); ++point)
        if (!first.Find(second.Name(point)))
            names.push_back(second.Name(point));
    return std::make_shared<const PointSet>(names);
}

}  // namespace

Permutation::Permutation() : points_(NoPoints()) {}

Permutation::Permutation(SharedPoints points, std::vector<Index> images)
    : points_(std::move(points)), images_(std::move(images))
{
    CICLOMASTRO_EXPECT(images_.size() == points_->Size() && IsPermutation(images_),
                       "the images of the points are the points, each once");
}

Permutation Permutation::Identity(SharedPoints points)
{
    // The size is read before the call because function arguments have no fixed order of
    // evaluation, and points might already have been moved from.
    const std::size_t size = points->Size();
    return Permutation(std::move(points), IdentityImages(size));
}

std::optional<Permutation> Permutation::FromImages(SharedPoints points, std::vector<Index> images)
{
    if (images.size() != points->Size() || !IsPermutation(images))
        return std::nullopt;
    return Permutation(std::move(points), std::move(images));
}

std::optional<Permutation> Permutation::FromCycles(SharedPoints points, const CycleList& cycles)
{
    std::vector<Index> images = IdentityImages(points->Size());
    std::vector<bool> named(images.size());
    for (const auto cycle : cycles) {
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            const Index point = cycle[i];
            if (point >= images.size() || named[point])
                return std::nullopt;
            named[point] = true;
            // The cycle 0 2 1 sets images to 2 0 1, and a cycle of one point maps it to itself. As
            // no point is named twice, the images stay a permutation.
            images[point] = cycle[(i + 1) % cycle.size()];
        }
    }
    return Permutation(std::move(points), std::move(images));
}

Permutation Permutation::Inverse() const
{
    std::vector<Index> images(images_.size());
    for (Index point = 0; point < images_.size(); ++point)
        images[images_[point]] = point;
    return Permutation(points_, std::move(images));
}

// Moves each point along its own cycle by the exponent reduced to the cycle's length, so the work
// does not grow with the exponent. For length 3 and exponent -1 the step is (-1 + 3) % 3 = 2, two
// places forward being one back. Cycles() yields no empty cycle, so the remainder never divides by
// zero.
Permutation Permutation::Power(std::int64_t exponent) const
{
    std::vector<Index> images(images_.size());
    for (const auto cycle : Cycles()) {
        const auto length = static_cast<std::int64_t>(cycle.size());
        // The remainder is taken in 64 bits and lies in -length..length, so
        // no exponent overflows, INT64_MIN included.
        const std::int64_t step = (exponent % length + length) % length;
        for (std::size_t i = 0; i < cycle.size(); ++i)
            images[cycle[i]] = cycle[(i + static_cast<std::size_t>(step)) % cycle.size()];
    }
    return Permutation(points_, std::move(images));
}

std::vector<std::uint32_t> Permutation::CycleLengths() const
{
    std::vector<std::uint32_t> lengths;
    std::vector<char> placed(images_.size());
    for (Index start = 0; start < images_.size(); ++start) {
        if (placed[start])
            continue;
        std::uint32_t length = 0;
        // Images are a permutation, so the walk can only run into a placed point by coming back to
        // start.
        for (Index point = start; !placed[point]; point = images_[point], ++length)
            placed[point] = true;
        lengths.push_back(length);
    }
    return lengths;
}

std::uint64_t Permutation::Order() const
{
    std::uint64_t order = 1;
    for (const std::uint32_t length : CycleLengths()) {
        // Dividing before multiplying keeps the intermediate value no larger than the result:
        // order 4 and length 6 give factor 3 and then 12, never 24.
        const std::uint64_t factor = length / std::gcd(order, std::uint64_t{length});
        [[maybe_unused]] const bool overflow = __builtin_mul_overflow(order, factor, &order);
        CICLOMASTRO_EXPECT(!overflow, "the order of a permutation of at most 357 points fits 64 bits");
    }
    return order;
}

bool Permutation::IsEven() const
{
    bool even = true;
    for (const std::uint32_t length : CycleLengths())
        if (length % 2 == 0)
            even = !even;
    return even;
}

bool Permutation::IsIdentity() const
{
    for (Index point = 0; point < images_.size(); ++point)
        if (images_[point] != point)
            return false;
    return true;
}

CycleList Permutation::Cycles() const
{
    CycleList cycles;
    cycles.Reserve(images_.size());
    std::vector<char> placed(images_.size());
    // Starts are tried in increasing order, and a smaller index in the same cycle would already
    // have placed this one, so each cycle opens at its least index.
    for (Index start = 0; start < images_.size(); ++start) {
        if (placed[start])
            continue;
        cycles.Open();
        for (Index point = start; !placed[point]; point = images_[point]) {
            placed[point] = true;
            cycles.Push(point);
        }
    }
    return cycles;
}

// Builds newIndex as the inverse of order, then translates each image from old index to new. With
// images 1 0 2 and order 2 0 1, newIndex is 1 2 0 and the result is 0 2 1: the fixed point now
// comes first. An order that is too short or repeats an index breaks the indexing here.
Permutation Permutation::InOrder(const std::vector<Index>& order) const
{
    std::vector<std::string_view> names;
    names.reserve(order.size());
    std::vector<Index> newIndex(order.size());
    for (Index point = 0; point < order.size(); ++point) {
        names.push_back(Name(order[point]));
        newIndex[order[point]] = point;
    }
    std::vector<Index> images(order.size());
    for (Index point = 0; point < order.size(); ++point)
        images[point] = newIndex[images_[order[point]]];
    return Permutation(std::make_shared<const PointSet>(names), std::move(images));
}

std::optional<Permutation> Permutation::OnPoints(SharedPoints points) const
{
    if (points == points_)
        return *this;
    // Where each of the new points stands among this one's, if anywhere.
    std::vector<std::optional<Index>> old(points->Size());
    std::size_t movedKept = 0;
    for (Index point = 0; point < old.size(); ++point) {
        old[point] = points_->Find(points->Name(point));
        if (old[point] && images_[*old[point]] != *old[point])
            ++movedKept;
    }
    std::size_t moved = 0;
    for (Index point = 0; point < images_.size(); ++point)
        moved += images_[point] != point;
    // Names are distinct, so each moved point is counted at most once in movedKept, and equal
    // counts mean that none is missing from the new points.
    if (movedKept != moved)
        return std::nullopt;
    std::vector<Index> images = IdentityImages(old.size());
    for (Index point = 0; point < old.size(); ++point)
        if (old[point] && images_[*old[point]] != *old[point])
            images[point] = *points->Find(Name(images_[*old[point]]));
    return Permutation(std::move(points), std::move(images));
}

bool operator==(const Permutation& a, const Permutation& b)
{
    if (a.points_ == b.points_)
        return a.images_ == b.images_;
    // Nothing comes back when b moves a point that a does not name and therefore fixes, so the two
    // differ.
    const std::optional<Permutation> onA = b.OnPoints(a.points_);
    if (!onA)
        return false;
    // b moves only points of a; a must move no point b fixes.
    return onA->images_ == a.images_;
}

Permutation Compose(const Permutation& left, const Permutation& right)
{
    if (left.Points() != right.Points()) {
        const SharedPoints points = UnionOf(*left.Points(), *right.Points());
        // The union holds every point of both, so neither OnPoints returns nothing. Both results
        // share the same pointer, so the inner call skips this branch.
        return Compose(*left.OnPoints(points), *right.OnPoints(points));
    }
    std::vector<Permutation::Index> images(right.Size());
    // With left swapping 0 and 1 and right swapping 1 and 2, the images are 1 2 0: point 1 goes to
    // 2 by right, and left keeps it there.
    for (Permutation::Index point = 0; point < images.size(); ++point)
        images[point] = left.images_[right.images_[point]];
    return Permutation(left.points_, std::move(images));
}

Permutation operator*(const Permutation& left, const Permutation& right)
{
    return Compose(left, right);
}

}  // namespace algebra
