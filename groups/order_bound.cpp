#include "groups/order_bound.h"

#include <numeric>

namespace groups {

namespace detail {

namespace {

// Union–find over the points of an orbit.
class Classes {
public:
    explicit Classes(std::size_t size) : parent_(size)
    {
        std::iota(parent_.begin(), parent_.end(), Point{0});
    }

    Point Find(Point x)
    {
        while (parent_[x] != x)
            x = parent_[x] = parent_[parent_[x]];
        return x;
    }

    // Merges the classes of a and b; false when they were one already.
    bool Merge(Point a, Point b)
    {
        a = Find(a);
        b = Find(b);
        if (a == b)
            return false;
        parent_[std::max(a, b)] = std::min(a, b);
        return true;
    }

private:
    std::vector<Point> parent_;
};

// The size of the least block holding points 0 and other of a transitive
// action (Atkinson's closure: merge the pair, then the images of every
// merged pair under every generator), and the blocks' numbers per point.
std::size_t LeastBlock(const std::vector<Images>& generators, std::size_t size, Point other,
                       std::vector<Point>& blockOf)
{
    Classes classes(size);
    std::vector<std::pair<Point, Point>> pending = {{0, other}};
    classes.Merge(0, other);
    std::size_t merged = 1;
    while (!pending.empty() && merged + 1 < size) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        for (const Images& g : generators)
            if (classes.Merge(g[a], g[b])) {
                pending.emplace_back(g[a], g[b]);
                ++merged;
            }
    }
    if (merged + 1 >= size)
        return size;
    std::size_t inFirst = 0;
    blockOf.assign(size, 0);
    std::vector<Point> numberOf(size, ~Point{0});
    Point blocks = 0;
    for (Point x = 0; x < size; ++x) {
        const Point root = classes.Find(x);
        if (numberOf[root] == ~Point{0})
            numberOf[root] = blocks++;
        blockOf[x] = numberOf[root];
        inFirst += blockOf[x] == 0;
    }
    return inFirst;
}

// The bound of a transitive action on size points: its finest block
// system's wreath product, the action on the blocks bounded in turn.
base::Integer TransitiveBound(const std::vector<Images>& generators, std::size_t size)
{
    base::Integer bound = 1;
    std::vector<Images> action = generators;
    while (size > 1) {
        std::size_t finest = size;
        std::vector<Point> blockOf, finestBlocks;
        for (Point other = 1; other < size && finest > 2; ++other) {
            const std::size_t block = LeastBlock(action, size, other, blockOf);
            if (block < finest) {
                finest = block;
                finestBlocks.swap(blockOf);
            }
        }
        const base::Integer factorial = base::Factorial(finest);
        if (finest == size) {
            bound *= factorial;
            break;
        }
        const std::size_t blocks = size / finest;
        bound *= base::Power(factorial, blocks);
        for (Images& g : action) {
            Images onBlocks(blocks);
            for (Point x = 0; x < size; ++x)
                onBlocks[finestBlocks[x]] = finestBlocks[g[x]];
            g = std::move(onBlocks);
        }
        size = blocks;
    }
    return bound;
}

bool IsEven(const Images& g)
{
    std::vector<char> seen(g.size());
    std::size_t evenCycles = 0;
    for (Point start = 0; start < g.size(); ++start) {
        std::size_t length = 0;
        for (Point x = start; !seen[x]; x = g[x], ++length)
            seen[x] = true;
        evenCycles += length > 0 && length % 2 == 0;
    }
    return evenCycles % 2 == 0;
}

}  // namespace

std::vector<std::uint32_t> OrbitNumbers(std::size_t degree, const std::vector<Images>& generators)
{
    constexpr std::uint32_t None = ~std::uint32_t{0};
    std::vector<std::uint32_t> numbers(degree, None);
    std::uint32_t count = 0;
    std::vector<Point> queue;
    for (Point start = 0; start < degree; ++start) {
        if (numbers[start] != None)
            continue;
        numbers[start] = count;
        queue.assign(1, start);
        for (std::size_t next = 0; next < queue.size(); ++next)
            for (const Images& g : generators)
                if (numbers[g[queue[next]]] == None) {
                    numbers[g[queue[next]]] = count;
                    queue.push_back(g[queue[next]]);
                }
        ++count;
    }
    return numbers;
}

base::Integer OrderBound(std::size_t degree, const std::vector<Images>& generators)
{
    // The group keeps each orbit, so it lies in the product of the groups
    // that keep each orbit's blocks.
    const std::vector<std::uint32_t> numbers = OrbitNumbers(degree, generators);
    std::vector<std::vector<Point>> orbits;
    std::vector<Point> place(degree);
    for (Point x = 0; x < degree; ++x) {
        if (numbers[x] >= orbits.size())
            orbits.resize(numbers[x] + 1);
        place[x] = static_cast<Point>(orbits[numbers[x]].size());
        orbits[numbers[x]].push_back(x);
    }
    base::Integer bound = 1;
    for (const std::vector<Point>& orbit : orbits) {
        if (orbit.size() < 2)
            continue;
        std::vector<Images> action;
        for (const Images& g : generators) {
            Images onOrbit(orbit.size());
            for (Point i = 0; i < orbit.size(); ++i)
                onOrbit[i] = place[g[orbit[i]]];
            action.push_back(std::move(onOrbit));
        }
        bound *= TransitiveBound(action, orbit.size());
    }
    // Every block system's group holds a transposition, so its even
    // elements are half of it.
    bool allEven = true;
    for (const Images& g : generators)
        allEven = allEven && IsEven(g);
    if (allEven && bound > 1)
        bound /= 2;
    return bound;
}

}  // namespace detail

}  // namespace groups
