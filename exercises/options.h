#pragma once

// What a sheet is made of: how many exercises, of which kinds, in which
// S_n, how hard, read in which convention, from which seed. The command
// line's --esercizi, --tipi, --grado, --livello, --sinistra-destra and
// --seme map onto these fields one to one.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "algebra/permutation.h"
#include "base/outcome.h"
#include "exercises/kinds.h"

namespace exercises {

inline constexpr std::size_t MinExercises = 1;
inline constexpr std::size_t MaxExercises = 1000;
inline constexpr std::int32_t MinDegree = 3;
inline constexpr std::int32_t MaxDegree = 12;
inline constexpr std::int32_t MinLevel = 1;
inline constexpr std::int32_t MaxLevel = 3;

inline constexpr std::size_t DefaultExercises = 10;
inline constexpr std::int32_t DefaultDegree = 6;
inline constexpr std::int32_t DefaultLevel = 2;

// The options' names in a fault (base::Fault::Field): the command line's.
namespace OptionField {
inline constexpr std::string_view Count = "--esercizi";
inline constexpr std::string_view Kinds = "--tipi";
inline constexpr std::string_view Degree = "--grado";
inline constexpr std::string_view Level = "--livello";
inline constexpr std::string_view Format = "--formato";
}  // namespace OptionField

struct Options {
    std::size_t Count = DefaultExercises;
    // The kinds, each at most once, in the order the sheet takes them;
    // empty for every kind (AllKinds).
    std::vector<Kind> Kinds;
    // n of S_n: the exercises' points are 1..n.
    std::int32_t Degree = DefaultDegree;
    // 1 to 3: how many cycles and how long, how large the exponents.
    std::int32_t Level = DefaultLevel;
    // Which factor of every product of the sheet acts first.
    algebra::Permutation::Reading Convention = algebra::Permutation::Reading::RightToLeft;
    std::uint64_t Seed = 1;

    bool operator==(const Options&) const = default;
};

// Nothing when every option lies within its limits; otherwise the fault of
// the first that does not, at its option (OptionField), its message built
// from the limits above.
base::Outcome<void> CheckOptions(const Options& options);

// The kinds the options ask for: Kinds, or AllKinds when it is empty.
std::vector<Kind> ChosenKinds(const Options& options);

// "destra-sinistra" (the rightmost factor acts first) or "sinistra-destra".
std::string_view ConventionName(algebra::Permutation::Reading convention);

}  // namespace exercises
