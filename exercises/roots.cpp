#include "exercises/roots.h"

#include <map>
#include <numeric>

#include "base/contract.h"

namespace exercises {

using algebra::Permutation;
using Index = Permutation::Index;

namespace {

class RootSearch {
public:
    RootSearch(const Permutation& q, std::int64_t k, std::size_t limit) : q_(q), k_(k), limit_(limit)
    {
        std::map<std::size_t, std::vector<std::vector<Index>>> byLength;
        for (const auto cycle : q.Cycles())
            byLength[cycle.size()].emplace_back(cycle.begin(), cycle.end());
        for (auto& [length, cycles] : byLength)
            classes_.push_back(std::move(cycles));
        images_.assign(q.Size(), 0);
    }

    Roots Run()
    {
        NextClass(0);
        return std::move(roots_);
    }

private:
    bool Done() const { return roots_.More; }

    void NextClass(std::size_t c)
    {
        if (c == classes_.size()) {
            if (roots_.Solutions.size() == limit_)
                roots_.More = true;
            else
                roots_.Solutions.push_back(*Permutation::FromImages(q_.Points(), images_));
            return;
        }
        used_.assign(classes_[c].size(), false);
        Group(c);
    }

    // Groups the unused cycles of class c, the first unused one with some
    // others into one block.
    void Group(std::size_t c)
    {
        const std::vector<std::vector<Index>>& cycles = classes_[c];
        std::size_t first = 0;
        while (first < cycles.size() && used_[first])
            ++first;
        if (first == cycles.size()) {
            const std::vector<bool> saved = used_;
            NextClass(c + 1);
            used_ = saved;
            return;
        }
        const auto length = static_cast<std::int64_t>(cycles[first].size());
        std::size_t free = 0;
        for (std::size_t i = first; i < cycles.size(); ++i)
            free += !used_[i];
        used_[first] = true;
        for (std::size_t g = 1; g <= free && !Done(); ++g) {
            if (std::gcd(static_cast<std::int64_t>(g) * length, k_) != static_cast<std::int64_t>(g))
                continue;
            block_.assign(1, first);
            Choose(c, first + 1, g);
        }
        used_[first] = false;
    }

    // Completes block_ to g cycles with unused ones after from, then
    // interleaves them every way.
    void Choose(std::size_t c, std::size_t from, std::size_t g)
    {
        if (block_.size() == g) {
            for (const std::size_t member : block_)
                used_[member] = true;
            offsets_.assign(g, 0);
            Interleave(c, 1);
            for (std::size_t i = 1; i < block_.size(); ++i)
                used_[block_[i]] = false;
            return;
        }
        const std::vector<std::vector<Index>>& cycles = classes_[c];
        for (std::size_t i = from; i < cycles.size() && !Done(); ++i) {
            if (used_[i])
                continue;
            block_.push_back(i);
            Choose(c, i + 1, g);
            block_.pop_back();
        }
    }

    // Every order of block_[1..] after block_[0] and every starting point
    // of each of them: position r + jk of x's new cycle holds the j-th
    // point after the start of the block's r-th cycle.
    void Interleave(std::size_t c, std::size_t position)
    {
        const std::size_t g = block_.size();
        const std::vector<std::vector<Index>>& cycles = classes_[c];
        if (position == g) {
            const std::size_t length = cycles[block_[0]].size();
            const std::size_t m = g * length;
            std::vector<Index> cycle(m);
            const auto step = static_cast<std::size_t>(k_ % static_cast<std::int64_t>(m));
            for (std::size_t r = 0; r < g; ++r) {
                const std::vector<Index>& member = cycles[block_[r]];
                for (std::size_t j = 0; j < length; ++j)
                    cycle[(r + j * step) % m] = member[(offsets_[r] + j) % length];
            }
            for (std::size_t i = 0; i < m; ++i)
                images_[cycle[i]] = cycle[(i + 1) % m];
            // The rest of this class, then the classes after it.
            const std::vector<std::size_t> block = block_;
            const std::vector<std::size_t> offsets = offsets_;
            Group(c);
            block_ = block;
            offsets_ = offsets;
            return;
        }
        for (std::size_t swap = position; swap < g && !Done(); ++swap) {
            std::swap(block_[position], block_[swap]);
            for (std::size_t offset = 0; offset < cycles[block_[position]].size() && !Done(); ++offset) {
                offsets_[position] = offset;
                Interleave(c, position + 1);
            }
            std::swap(block_[position], block_[swap]);
        }
    }

    const Permutation& q_;
    std::int64_t k_;
    std::size_t limit_;
    std::vector<std::vector<std::vector<Index>>> classes_;  // q's cycles by length
    std::vector<bool> used_;                                // of the class being grouped
    std::vector<std::size_t> block_;                        // the cycles of the block being made
    std::vector<std::size_t> offsets_;                      // where each of them starts
    std::vector<Index> images_;                             // x so far
    Roots roots_;
};

}  // namespace

Roots RootsOf(const Permutation& q, std::int64_t k, std::size_t limit)
{
    CICLOMASTRO_EXPECT(k >= 1, "a root of a non-positive exponent");
    return RootSearch(q, k, limit).Run();
}

}  // namespace exercises
