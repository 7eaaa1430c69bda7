#include "groups/stabiliser_chain.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace GroupsInternal {

namespace {

bool IsIdentity(const Images& g)
{
    for (Point x = 0; x < g.size(); ++x)
        if (g[x] != x)
            return false;
    return true;
}

// The order no chain of the group can exceed: the group keeps each of its
// orbits, so it lies in the product of their symmetric groups, and in its
// even half when every generator is even.
mpz_class UpperBound(std::size_t degree, const std::vector<Images>& generators)
{
    const std::vector<std::uint32_t> numbers = OrbitNumbers(degree, generators);
    std::vector<unsigned long> sizes;
    for (const std::uint32_t number : numbers) {
        if (number >= sizes.size())
            sizes.resize(number + 1);
        ++sizes[number];
    }
    mpz_class bound = 1, factorial;
    for (const unsigned long size : sizes) {
        mpz_fac_ui(factorial.get_mpz_t(), size);
        bound *= factorial;
    }
    bool allEven = true;
    for (const Images& g : generators) {
        std::vector<char> seen(degree);
        std::size_t evenCycles = 0;
        for (Point start = 0; start < degree; ++start) {
            std::size_t length = 0;
            for (Point x = start; !seen[x]; x = g[x], ++length)
                seen[x] = true;
            if (length > 0 && length % 2 == 0)
                ++evenCycles;
        }
        allEven = allEven && evenCycles % 2 == 0;
    }
    if (allEven && bound > 1)
        bound /= 2;
    return bound;
}

class Builder {
public:
    Builder(std::size_t degree, mpz_class bound) : bound_(std::move(bound)) { chain_.Degree = degree; }

    // Adds g, which fixes the base points of the levels above and so moves
    // a point of this level or a later one (it is no identity), to the
    // strong generators of level i, and completes levels i and below: on
    // return they form a base and strong generating set of the group their
    // generators generate at level i.
    void Add(std::size_t i, Images g)
    {
        if (done_)
            return;
        const std::size_t n = chain_.Degree;
        if (i == chain_.Levels.size())
            OpenLevel();
        Level& level = chain_.Levels[i];
        level.Generators.push_back(std::move(g));
        if (ExtendOrbit(level, level.Generators.size() - 1) && ChainOrder(chain_) == bound_) {
            // The chain's elements u1 u2 ... uk are distinct members of the
            // group, as many as the most it can have: they are all of it.
            done_ = true;
            return;
        }
        Images h(n), scratch(n);
        for (std::size_t p = 0; p < level.Orbit.size(); ++p) {
            while (level.Tested[p] < level.Generators.size()) {
                const std::size_t s = level.Tested[p]++;
                SchreierGenerator(level, p, s, h);
                if (Sift(h, i + 1, scratch))
                    continue;
                Add(i + 1, h);
                if (done_)
                    return;
            }
        }
    }

    Chain Take() { return std::move(chain_); }

private:
    // A new level under the last: level i's base point is point i, so
    // the base is every point up to the last one the group moves, in
    // natural order; the levels whose orbit is their base point alone say
    // nothing and are left out of what the chain reports.
    void OpenLevel()
    {
        const std::size_t n = chain_.Degree;
        const auto base = static_cast<Point>(chain_.Levels.size());
        Level& level = chain_.Levels.emplace_back();
        level.Base = base;
        level.Orbit = {base};
        level.Position.assign(n, -1);
        level.Position[base] = 0;
        level.Forward.resize(n);
        std::iota(level.Forward.begin(), level.Forward.end(), Point{0});
        level.Backward = level.Forward;
        level.Tested = {0};
    }

    // Closes the orbit under the generators from the first new one on:
    // each new point b = s(a) gets u(b) = s u(a). True when it grew.
    bool ExtendOrbit(Level& level, std::size_t firstNew)
    {
        const std::size_t n = chain_.Degree;
        const std::size_t before = level.Orbit.size();
        for (std::size_t p = 0; p < level.Orbit.size(); ++p) {
            for (std::size_t s = p < before ? firstNew : 0; s < level.Generators.size(); ++s) {
                const Images& gen = level.Generators[s];
                const Point image = gen[level.Orbit[p]];
                if (level.Position[image] >= 0)
                    continue;
                level.Position[image] = static_cast<std::int32_t>(level.Orbit.size());
                level.Orbit.push_back(image);
                level.Tested.push_back(0);
                const std::size_t from = p * n;
                const std::size_t to = level.Forward.size();
                level.Forward.resize(to + n);
                level.Backward.resize(to + n);
                for (Point x = 0; x < n; ++x)
                    level.Forward[to + x] = gen[level.Forward[from + x]];
                for (Point x = 0; x < n; ++x)
                    level.Backward[to + level.Forward[to + x]] = x;
            }
        }
        return level.Orbit.size() > before;
    }

    // h = u(s(b))^-1 s u(b) for the orbit point b at p: it fixes the base.
    void SchreierGenerator(const Level& level, std::size_t p, std::size_t s, Images& h) const
    {
        const std::size_t n = chain_.Degree;
        const Images& gen = level.Generators[s];
        const Point* forward = &level.Forward[p * n];
        const Point* backward = &level.Backward[level.Position[gen[level.Orbit[p]]] * n];
        for (Point x = 0; x < n; ++x)
            h[x] = backward[gen[forward[x]]];
    }

    // Sifts h through the levels from the given one: true when it ends at
    // the identity; else h is left as the residue.
    bool Sift(Images& h, std::size_t from, Images& scratch) const
    {
        const std::size_t n = chain_.Degree;
        for (std::size_t i = from; i < chain_.Levels.size(); ++i) {
            const Level& level = chain_.Levels[i];
            const std::int32_t p = level.Position[h[level.Base]];
            if (p < 0)
                return false;
            if (p == 0)
                continue;
            const Point* backward = &level.Backward[static_cast<std::size_t>(p) * n];
            for (Point x = 0; x < n; ++x)
                scratch[x] = backward[h[x]];
            h.swap(scratch);
        }
        return IsIdentity(h);
    }

    Chain chain_;
    mpz_class bound_;
    bool done_ = false;
};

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

Chain BuildChain(std::size_t degree, const std::vector<Images>& generators)
{
    Builder builder(degree, UpperBound(degree, generators));
    for (const Images& g : generators)
        if (!IsIdentity(g))
            builder.Add(0, g);
    return builder.Take();
}

mpz_class ChainOrder(const Chain& chain)
{
    mpz_class order = 1;
    for (const Level& level : chain.Levels)
        order *= static_cast<unsigned long>(level.Orbit.size());
    return order;
}

bool Sifts(const Chain& chain, Images g)
{
    const std::size_t n = chain.Degree;
    Images scratch(n);
    for (const Level& level : chain.Levels) {
        const std::int32_t p = level.Position[g[level.Base]];
        if (p < 0)
            return false;
        if (p == 0)
            continue;
        const Point* backward = &level.Backward[static_cast<std::size_t>(p) * n];
        for (Point x = 0; x < n; ++x)
            scratch[x] = backward[g[x]];
        g.swap(scratch);
    }
    return IsIdentity(g);
}

}  // namespace GroupsInternal
