/*
 * Steps a 64-bit state by a fixed odd constant and scrambles it for output, so a generator's
 * sequence depends on its seed alone.
 */
#include "exercises/random.h"

namespace exercises {

namespace {

std::uint64_t Finalise(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t Random::Next()
{
    state_ += 0x9e3779b97f4a7c15ULL;
    return Finalise(state_);
}

std::uint64_t Random::Below(std::uint64_t bound)
{
    CICLOMASTRO_EXPECT(bound >= 1, "an empty range");
    // 2^64 mod bound values at the bottom would make the low remainders
    // likelier: they are drawn again.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        // For bound 10 the threshold is 6: values 0 to 5 are redrawn, and those left fill whole
        // groups of ten.
        const std::uint64_t value = Next();
        if (value >= threshold)
            return value % bound;
    }
}

std::int64_t Random::Between(std::int64_t low, std::int64_t high)
{
    CICLOMASTRO_EXPECT(low <= high, "a range that ends before it starts");
    // Subtracting as unsigned avoids signed overflow; -3 to 3 gives width 7.
    const std::uint64_t width = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + Below(width));
}

std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t stream)
{
    return Finalise(Finalise(seed) ^ (stream * 0xd1b54a32d192ed03ULL));
}

}  // namespace exercises
