#pragma once

// The exercises' random numbers: SplitMix64 and a range reduction of our
// own, so that a seed gives the same sheet with every standard library and
// on every platform (the page is WebAssembly). No std distribution is used:
// their outputs differ between implementations.

#include <cstdint>
#include <utility>
#include <vector>

#include "base/contract.h"

namespace exercises {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // The next 64 bits of SplitMix64.
    std::uint64_t Next();

    // Uniform in [0, bound), bound >= 1: rejection of the low values that
    // would favour some remainders, so exact for every bound.
    std::uint64_t Below(std::uint64_t bound);

    // Uniform in [low, high], low <= high, the range at most 2^63 wide.
    std::int64_t Between(std::int64_t low, std::int64_t high);

    // True with probability numerator / denominator.
    bool Chance(std::uint64_t numerator, std::uint64_t denominator) { return Below(denominator) < numerator; }

    // Fisher–Yates with Below.
    template <class T> void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(i)]);
    }

    // One of items, which must not be empty.
    template <class T> const T& Pick(const std::vector<T>& items)
    {
        CICLOMASTRO_EXPECT(!items.empty(), "a pick from no items");
        return items[Below(items.size())];
    }

private:
    std::uint64_t state_;
};

// The seed of one stream of a sheet (an exercise's, from its number): the
// sheet's seed and the stream mixed, so that neighbouring numbers give
// unrelated streams.
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t stream);

}  // namespace exercises
