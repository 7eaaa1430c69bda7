#include "groups/stabiliser_chain.h"

#include <cmath>
#include <deque>
#include <random>
#include <variant>

namespace groups {

namespace detail {

namespace detail {

// One level i of the chain: the stabiliser G(i) of the points before i,
// given by strong generators, and the orbit of its base point i with a
// transversal: for each orbit point b, an element u(b) of G(i) that sends
// i to b. Every element of G(i) fixes the points before i, so of u(b)^-1,
// the one sifting needs, only the images of the points from i on are kept,
// each as a P (a byte when there are at most 256 points).
template <class P> struct Level {
    Point Base = 0;
    std::vector<std::uint32_t> Generators;  // indices into the builder's strong generators
    std::vector<Point> Orbit;               // in the order found, Base first
    std::vector<std::int32_t> Position;     // each point's place in Orbit, -1 outside it
    std::vector<P> Inverse;                 // per orbit point b: u(b)^-1 on Base..degree-1
    std::vector<std::uint32_t> Tested;  // per orbit point: the generators whose Schreier generator is sifted

    P* InverseAt(std::size_t p, std::size_t degree) { return Inverse.data() + p * (degree - Base); }
    const P* InverseAt(std::size_t p, std::size_t degree) const
    {
        return Inverse.data() + p * (degree - Base);
    }
};

template <class P> using Levels = std::deque<Level<P>>;  // a deque, so that adding a level moves none

}  // namespace detail

struct Chain {
    std::size_t Degree = 0;
    std::variant<detail::Levels<std::uint8_t>, detail::Levels<Point>> Levels;
};

namespace {

using detail::Level;
using detail::Levels;

// The first point from `from` on that h moves; h.size() when none.
Point FirstMoved(const Images& h, std::size_t from)
{
    auto x = static_cast<Point>(from);
    while (x < h.size() && h[x] == x)
        ++x;
    return x;
}

// Sifts h, which fixes the points before the base of level `from`, through
// the levels from there on, leaving the residue in h. Returns the level
// whose orbit misses the image of its base point, or levels.size() when h
// passes them all (and so fixes every base point).
template <class P>
std::size_t SiftFrom(const Levels<P>& levels, std::size_t degree, Images& h, std::size_t from)
{
    for (std::size_t i = from; i < levels.size(); ++i) {
        const Level<P>& level = levels[i];
        const std::int32_t p = level.Position[h[level.Base]];
        if (p < 0)
            return i;
        if (p == 0)
            continue;
        const P* inverse = level.InverseAt(static_cast<std::size_t>(p), degree);
        const Point base = level.Base;
        for (Point x = base; x < degree; ++x)
            h[x] = inverse[h[x] - base];
    }
    return levels.size();
}

// Pseudo-random products of the generators, the same sequence on every
// run: product replacement over a few slots, the products accumulated.
class RandomProducts {
public:
    explicit RandomProducts(const std::vector<Images>& generators)
        : accumulated_(generators.front().size()), scratch_(accumulated_.size())
    {
        for (std::size_t i = 0; i < std::max<std::size_t>(generators.size(), 10); ++i)
            slots_.push_back(generators[i % generators.size()]);
        for (Point x = 0; x < accumulated_.size(); ++x)
            accumulated_[x] = x;
        for (int warm = 0; warm < 50; ++warm)
            Next();
    }

    const Images& Next()
    {
        const std::size_t i = random_() % slots_.size();
        std::size_t j = random_() % (slots_.size() - 1);
        j += j >= i;
        Multiply(slots_[i], slots_[j]);
        Multiply(accumulated_, slots_[i]);
        return accumulated_;
    }

private:
    // a = a b: b acts first.
    void Multiply(Images& a, const Images& b)
    {
        for (Point x = 0; x < a.size(); ++x)
            scratch_[x] = a[b[x]];
        a.swap(scratch_);
    }

    std::vector<Images> slots_;
    Images accumulated_, scratch_;
    std::mt19937 random_{20240517};
};

template <class P> class Builder {
public:
    Builder(std::size_t degree, base::Integer bound)
        : degree_(degree), bound_(std::move(bound)), logBound_(base::NaturalLog(bound_))
    {
    }

    Levels<P> Build(const std::vector<Images>& generators)
    {
        std::vector<Images> moving;
        for (const Images& g : generators)
            if (FirstMoved(g, 0) < degree_)
                moving.push_back(g);
        if (moving.empty())
            return {};
        for (const Images& g : moving)
            AddNested(g, FirstMoved(g, 0));
        SiftRandomProducts(moving);
        if (done_)
            return std::move(levels_);
        // The random products' strong generators would each add Schreier
        // generators to every level above theirs: the chain is built again
        // from the generators alone.
        levels_.clear();
        generators_.clear();
        inverses_.clear();
        logOrder_ = 0;
        for (const Images& g : moving)
            if (!done_)
                AddNested(g, FirstMoved(g, 0));
        // Complete the levels from the last up: completing one changes only
        // those below it, each left complete.
        for (std::size_t i = levels_.size(); i-- > 0 && !done_;)
            Complete(i);
        return std::move(levels_);
    }

private:
    // So many random products sifting to the identity in a row make a
    // complete chain likely: the bound is then most likely out of reach.
    static constexpr int MissesBeforeVerifying = 8;

    // Sifts random elements of the group and adds each residue that is no
    // identity, until the order reaches the bound (which proves the chain
    // complete) or the chain looks complete short of it.
    void SiftRandomProducts(const std::vector<Images>& generators)
    {
        RandomProducts random(generators);
        Images h;
        for (int misses = 0; misses < MissesBeforeVerifying && !done_;) {
            h = random.Next();
            const std::size_t stop = SiftFrom(levels_, degree_, h, 0);
            const Point moved = stop < levels_.size() ? levels_[stop].Base : FirstMoved(h, levels_.size());
            if (moved == degree_) {
                ++misses;
                continue;
            }
            misses = 0;
            AddNested(h, moved);
        }
    }

    // Adds g, an element of the group fixing the points before moved, to
    // the strong generators of every level up to moved's: so each level's
    // generators lie in the group of the level above.
    void AddNested(const Images& g, Point moved)
    {
        while (levels_.size() <= moved)
            OpenLevel();
        const auto index = static_cast<std::uint32_t>(generators_.size());
        PushGenerator(g);
        for (std::size_t i = 0; i <= moved && !done_; ++i) {
            Level<P>& level = levels_[i];
            level.Generators.push_back(index);
            if (level.Orbit.size() < degree_ - level.Base)
                ExtendOrbit(level, level.Generators.size() - 1);
        }
    }

    // Adds g, which fixes the points before i and lies in the group of
    // level i - 1, to the strong generators of level i, and completes
    // levels i and below: on return they form a base and strong generating
    // set of the group their generators generate at level i.
    void Add(std::size_t i, const Images& g)
    {
        if (i == levels_.size())
            OpenLevel();
        Level<P>& level = levels_[i];
        level.Generators.push_back(static_cast<std::uint32_t>(generators_.size()));
        PushGenerator(g);
        ExtendOrbit(level, level.Generators.size() - 1);
        if (!done_)
            Complete(i);
    }

    // Sifts every Schreier generator of level i not sifted yet through the
    // levels below, adding each residue that is no identity to level i + 1.
    void Complete(std::size_t i)
    {
        Level<P>& level = levels_[i];
        const std::size_t width = degree_ - level.Base;
        std::vector<P> forward(width);
        Images h(degree_);
        for (std::size_t p = 0; p < level.Orbit.size(); ++p) {
            if (level.Tested[p] == level.Generators.size())
                continue;
            const P* inverse = level.InverseAt(p, degree_);
            for (Point x = 0; x < width; ++x)
                forward[inverse[x] - level.Base] = static_cast<P>(level.Base + x);
            while (level.Tested[p] < level.Generators.size()) {
                const Images& s = generators_[level.Generators[level.Tested[p]++]];
                // h = u(s(b))^-1 s u(b): it fixes the base point.
                const P* back = level.InverseAt(level.Position[s[level.Orbit[p]]], degree_);
                for (Point x = 0; x < level.Base; ++x)
                    h[x] = x;
                for (Point x = 0; x < width; ++x)
                    h[level.Base + x] = back[s[forward[x]] - level.Base];
                if (SiftFrom(levels_, degree_, h, i + 1) == levels_.size() &&
                    FirstMoved(h, levels_.size()) == degree_)
                    continue;
                Add(i + 1, h);
                if (done_)
                    return;
            }
        }
    }

    void PushGenerator(const Images& g)
    {
        Images inverse(degree_);
        for (Point x = 0; x < degree_; ++x)
            inverse[g[x]] = x;
        generators_.push_back(g);
        inverses_.push_back(std::move(inverse));
    }

    // A new level under the last: level i's base point is point i, so
    // the base is every point up to the last one the group moves, in
    // natural order; the levels whose orbit is their base point alone say
    // nothing and are left out of what the chain reports.
    void OpenLevel()
    {
        const auto base = static_cast<Point>(levels_.size());
        Level<P>& level = levels_.emplace_back();
        level.Base = base;
        level.Orbit = {base};
        level.Position.assign(degree_, -1);
        level.Position[base] = 0;
        level.Inverse.resize(degree_ - base);
        for (Point x = base; x < degree_; ++x)
            level.Inverse[x - base] = static_cast<P>(x);
        level.Tested = {0};
    }

    // Closes the orbit under the generators from the first new one on:
    // each new point c = s(a) gets u(c) = s u(a), kept as
    // u(c)^-1 = u(a)^-1 s^-1. Then checks the order against the bound.
    void ExtendOrbit(Level<P>& level, std::size_t firstNew)
    {
        const std::size_t before = level.Orbit.size();
        const std::size_t width = degree_ - level.Base;
        for (std::size_t p = 0; p < level.Orbit.size(); ++p) {
            for (std::size_t s = p < before ? firstNew : 0; s < level.Generators.size(); ++s) {
                const Images& gen = generators_[level.Generators[s]];
                const Point image = gen[level.Orbit[p]];
                if (level.Position[image] >= 0)
                    continue;
                level.Position[image] = static_cast<std::int32_t>(level.Orbit.size());
                level.Orbit.push_back(image);
                level.Tested.push_back(0);
                level.Inverse.resize(level.Inverse.size() + width);
                const P* from = level.InverseAt(p, degree_);
                P* to = level.InverseAt(level.Orbit.size() - 1, degree_);
                const Images& genInverse = inverses_[level.Generators[s]];
                for (Point x = 0; x < width; ++x)
                    to[x] = from[genInverse[level.Base + x] - level.Base];
            }
        }
        if (level.Orbit.size() == before)
            return;
        logOrder_ +=
            std::log(static_cast<double>(level.Orbit.size())) - std::log(static_cast<double>(before));
        // The chain's elements u1 u2 ... uk are distinct members of the
        // group: once as many as the most it can have, they are all of it.
        if (logOrder_ > logBound_ - 1e-6 && Order() == bound_)
            done_ = true;
    }

    base::Integer Order() const
    {
        base::Integer order = 1;
        for (const Level<P>& level : levels_)
            order *= static_cast<std::uint64_t>(level.Orbit.size());
        return order;
    }

    std::size_t degree_;
    base::Integer bound_;
    double logBound_;
    double logOrder_ = 0;
    bool done_ = false;
    Levels<P> levels_;
    std::vector<Images> generators_, inverses_;
};

}  // namespace

std::shared_ptr<const Chain> BuildChain(std::size_t degree, const std::vector<Images>& generators)
{
    auto chain = std::make_shared<Chain>();
    chain->Degree = degree;
    base::Integer bound = OrderBound(degree, generators);
    if (degree <= 256)
        chain->Levels = Builder<std::uint8_t>(degree, std::move(bound)).Build(generators);
    else
        chain->Levels = Builder<Point>(degree, std::move(bound)).Build(generators);
    return chain;
}

base::Integer ChainOrder(const Chain& chain)
{
    return std::visit(
        [](const auto& levels) {
            base::Integer order = 1;
            for (const auto& level : levels)
                order *= static_cast<std::uint64_t>(level.Orbit.size());
            return order;
        },
        chain.Levels);
}

std::vector<std::pair<Point, std::uint64_t>> BaseAndOrbitLengths(const Chain& chain)
{
    return std::visit(
        [](const auto& levels) {
            std::vector<std::pair<Point, std::uint64_t>> result;
            for (const auto& level : levels)
                if (level.Orbit.size() > 1)
                    result.emplace_back(level.Base, level.Orbit.size());
            return result;
        },
        chain.Levels);
}

bool Sifts(const Chain& chain, Images g)
{
    return std::visit(
        [&chain, &g](const auto& levels) {
            return SiftFrom(levels, chain.Degree, g, 0) == levels.size() &&
                   FirstMoved(g, levels.size()) == chain.Degree;
        },
        chain.Levels);
}

std::vector<Images> AllElements(const Chain& chain)
{
    const std::size_t n = chain.Degree;
    std::vector<Images> elements(1, Images(n));
    for (Point x = 0; x < n; ++x)
        elements[0][x] = x;
    std::visit(
        [n, &elements](const auto& levels) {
            // The deepest level's transversal first, each new one applied
            // after: every product u1 u2 ... uk once.
            Images forward(n);
            for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
                std::vector<Images> longer;
                longer.reserve(elements.size() * level->Orbit.size());
                for (std::size_t p = 0; p < level->Orbit.size(); ++p) {
                    const auto* inverse = level->InverseAt(p, n);
                    for (Point x = 0; x < n; ++x)
                        forward[x] = x;
                    for (Point x = level->Base; x < n; ++x)
                        forward[inverse[x - level->Base]] = x;
                    for (const Images& e : elements) {
                        Images product(n);
                        for (Point x = 0; x < n; ++x)
                            product[x] = forward[e[x]];
                        longer.push_back(std::move(product));
                    }
                }
                elements = std::move(longer);
            }
        },
        chain.Levels);
    return elements;
}

}  // namespace detail

}  // namespace groups
