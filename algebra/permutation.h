#pragma once

// A permutation of a finite set of named points: the value every detail,
// the bench and the groups compute with. Plain C++, no state.
//
// Points are the elements as typed, byte strings compared byte by byte.
// A permutation holds its points once, shared with the permutations made
// from it, and the image of each point as an index into them; copying one
// copies the images and shares the points.
//
// A point that a permutation does not name is fixed by it. So permutations
// on different sets of points compose, compare and so on as permutations
// of the union of their points.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace algebra {

// An ordered set of distinct names. The order is the one they were given
// in; it decides the order in which cycles are listed (see Cycles).
class PointSet {
public:
    using Index = std::uint32_t;

    // names must be distinct.
    explicit PointSet(std::span<const std::string_view> names);
    explicit PointSet(const std::vector<std::string>& names);

    std::size_t Size() const { return ends_.size(); }
    std::string_view Name(Index point) const
    {
        const std::uint32_t start = point == 0 ? 0 : ends_[point - 1];
        return {chars_.data() + start, ends_[point] - start};
    }
    std::vector<std::string> Names() const;

    // The index of name, nothing when the set does not hold it.
    std::optional<Index> Find(std::string_view name) const;

private:
    bool NamesAreDistinct() const;

    // Small sets, such as a typed product's, are searched one name after
    // the other: sorting them would cost more than every search made.
    static constexpr std::size_t SearchedInOrder = 32;

    std::string chars_;                // the names one after the other
    std::vector<std::uint32_t> ends_;  // where each name ends in chars_
    std::vector<Index> byName_;        // larger sets: the indices in byte order of their names
};

using SharedPoints = std::shared_ptr<const PointSet>;

// Cycles of point indices, laid end to end: one block for any number of
// cycles. cycles[i] is the i-th cycle; for (auto cycle : cycles) visits
// them in order.
class CycleList {
public:
    using Index = PointSet::Index;

    CycleList() = default;
    CycleList(std::initializer_list<std::initializer_list<Index>> cycles);

    // Appends a cycle; then Push adds its points in order.
    void Open() { starts_.push_back(static_cast<std::uint32_t>(points_.size())); }
    void Push(Index point) { points_.push_back(point); }
    void Reserve(std::size_t points)
    {
        points_.reserve(points);
        starts_.reserve(points);
    }

    std::size_t Count() const { return starts_.size(); }
    std::span<const Index> operator[](std::size_t cycle) const
    {
        const std::size_t end = cycle + 1 < starts_.size() ? starts_[cycle + 1] : points_.size();
        return {points_.data() + starts_[cycle], end - starts_[cycle]};
    }
    // Every point of every cycle, in order, and where each cycle starts
    // among them.
    const std::vector<Index>& Points() const { return points_; }
    const std::vector<std::uint32_t>& Starts() const { return starts_; }

    class Iterator {
    public:
        Iterator(const CycleList& list, std::size_t cycle) : list_(&list), cycle_(cycle) {}
        std::span<const Index> operator*() const { return (*list_)[cycle_]; }
        Iterator& operator++()
        {
            ++cycle_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return cycle_ == other.cycle_; }

    private:
        const CycleList* list_;
        std::size_t cycle_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }

    bool operator==(const CycleList&) const = default;

private:
    std::vector<Index> points_;
    std::vector<std::uint32_t> starts_;  // where each cycle starts in points_
};

class Permutation {
public:
    using Index = PointSet::Index;

    // The identity on no points.
    Permutation();

    // The identity on points.
    static Permutation Identity(SharedPoints points);

    // The permutation sending point i to images[i]; nothing unless images
    // holds every index of points exactly once.
    static std::optional<Permutation> FromImages(SharedPoints points, std::vector<Index> images);

    // The product of disjoint cycles of indices into points, each sending
    // its element to the next and its last to its first; points in no cycle
    // are fixed. Nothing when an index is out of range or named twice.
    static std::optional<Permutation> FromCycles(SharedPoints points, const CycleList& cycles);

    // Which group of a product acts first.
    enum class Reading {
        RightToLeft,  // the rightmost, as the main window reads
        LeftToRight,  // the leftmost, as GAP and SymPy compose
    };

    const SharedPoints& Points() const { return points_; }
    std::size_t Size() const { return images_.size(); }
    std::string_view Name(Index point) const { return points_->Name(point); }
    Index Image(Index point) const { return images_[point]; }
    const std::vector<Index>& Images() const { return images_; }

    // The permutation that undoes this one.
    Permutation Inverse() const;

    // This permutation applied exponent times; negative exponents apply the
    // inverse. Any 64-bit exponent, INT64_MIN included.
    Permutation Power(std::int64_t exponent) const;

    // The least k >= 1 with p^k the identity: the least common multiple of
    // the cycle lengths. It fits 64 bits on up to 357 points (the bench
    // holds 256); beyond, it must be known to fit. O(points).
    std::uint64_t Order() const;

    // The length of each cycle, 1-cycles included, in the order of Cycles().
    std::vector<std::uint32_t> CycleLengths() const;

    // True when the permutation is a product of an even number of
    // transpositions: the number of cycles of even length is even.
    bool IsEven() const;

    bool IsIdentity() const;

    // Every cycle, 1-cycles included, each starting at its least index,
    // ordered by that index.
    CycleList Cycles() const;

    // The same permutation on the same points, listed in a new order: the
    // point at index order[i] becomes point i. order must hold every index
    // once.
    Permutation InOrder(const std::vector<Index>& order) const;

    // The same permutation on other points, which must hold every point
    // this one moves; their points this one does not name are fixed.
    // Nothing when a moved point is missing from points.
    std::optional<Permutation> OnPoints(SharedPoints points) const;

    // Equal as permutations of the union of both sets of points.
    friend bool operator==(const Permutation& a, const Permutation& b);

    friend Permutation Compose(const Permutation& left, const Permutation& right);

private:
    Permutation(SharedPoints points, std::vector<Index> images);

    SharedPoints points_;
    std::vector<Index> images_;
};

// The product of left and right in which right acts first, as in the main
// window: Compose(a, b) sends x to a(b(x)). On the points of left followed
// by those of right that left does not hold; the points of left when both
// share one PointSet.
Permutation Compose(const Permutation& left, const Permutation& right);

// Compose(left, right): right acts first.
Permutation operator*(const Permutation& left, const Permutation& right);

}  // namespace algebra
