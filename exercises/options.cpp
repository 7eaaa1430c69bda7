/*
 * Checks a sheet's options against their limits and supplies the values derived from them.
 * CheckOptions stops at the first fault, in the order count, degree, level, kinds, and the
 * messages take their numbers from the same constants as the tests.
 */
#include "exercises/options.h"

#include <string>

namespace exercises {

namespace {

// Both ends belong to the range, as in the tests: Between(3, 12) gives "da 3 a 12".
std::string Between(std::int64_t low, std::int64_t high)
{
    return "da " + std::to_string(low) + " a " + std::to_string(high);
}

}  // namespace

base::Outcome<void> CheckOptions(const Options& options)
{
    if (options.Count < MinExercises || options.Count > MaxExercises)
        return base::Fault{"Il numero di esercizi va " + Between(MinExercises, MaxExercises),
                           std::string(OptionField::Count)};
    if (options.Degree < MinDegree || options.Degree > MaxDegree)
        return base::Fault{"Il grado va " + Between(MinDegree, MaxDegree), std::string(OptionField::Degree)};
    if (options.Level < MinLevel || options.Level > MaxLevel)
        return base::Fault{"Il livello va " + Between(MinLevel, MaxLevel), std::string(OptionField::Level)};
    // Compares each kind with those before it, so the fault names the first kind that repeats an
    // earlier one. An empty list passes and means every kind.
    for (std::size_t i = 0; i < options.Kinds.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (options.Kinds[i] == options.Kinds[j])
                return base::Fault{"Il tipo " + std::string(KindName(options.Kinds[i])) +
                                       " è scelto due volte",
                                   std::string(OptionField::Kinds)};
    return {};
}

std::vector<Kind> ChosenKinds(const Options& options)
{
    if (!options.Kinds.empty())
        return options.Kinds;
    // The braces hold two iterators, not two kinds, so this builds the vector from the whole
    // range.
    return {AllKinds.begin(), AllKinds.end()};
}

std::string_view ConventionName(algebra::Permutation::Reading convention)
{
    return convention == algebra::Permutation::Reading::RightToLeft ? "destra-sinistra" : "sinistra-destra";
}

}  // namespace exercises
