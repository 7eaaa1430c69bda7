#pragma once

// What every kind's generator shares: the exercise's random stream, its
// S_n and level, and the pieces of data and working they all use. Inside
// the library only.

#include <cstdint>
#include <string>
#include <vector>

#include "algebra/permutation.h"
#include "exercises/exercise.h"
#include "exercises/random.h"

namespace exercises {

// The most answers an exercise lists: the solutions of a radice, the
// conjugators of a coniugante.
inline constexpr std::size_t MaxListedAnswers = 24;

struct Context {
    exercises::Random& Random;
    std::int32_t Degree = 0;
    std::int32_t Level = 1;
    algebra::Permutation::Reading Convention = algebra::Permutation::Reading::RightToLeft;
    algebra::SharedPoints Points;  // 1..Degree

    algebra::Permutation::Reading Reading() const { return Convention; }
};

// A permutation of 1..n and how the exercise writes it.
struct Written {
    algebra::Permutation Value;
    std::string Text;  // in the bench's notation: "(3 1 2)(5 4)"
};

// count distinct points of 1..n at random, in random order.
std::vector<algebra::Permutation::Index> RandomPoints(Context& context, std::size_t count);

// The cycle on points, "(3 1 2)" for {2, 0, 1}.
std::string CycleText(const Context& context, const std::vector<algebra::Permutation::Index>& cycle);

// A random cycle of that length, as it is written.
Written RandomCycle(Context& context, std::size_t length);

// A permutation other than the identity, as disjoint cycles: at level 1 one
// or two short cycles, at level 2 any permutation in the textbooks' form,
// at level 3 any permutation with its cycles in random order, each from a
// random point.
Written RandomDisjoint(Context& context);

// Any permutation of 1..n but the identity, uniformly.
algebra::Permutation RandomElement(Context& context);

// The textbooks' form.
std::string Textbook(const algebra::Permutation& p);

// The product "a b" read in the convention.
algebra::Permutation Times(const Context& context, const algebra::Permutation& a,
                           const algebra::Permutation& b);

// The cycles of a text of cycles, "(1 2)(3 4)" -> {"(1 2)", "(3 4)"}; the
// identity "()" has none.
std::vector<std::string> CyclesOf(const std::string& text);

// Which factor acts first in the convention, a sentence.
RichText ConventionSentence(algebra::Permutation::Reading convention);

// The main window's steps for the product of cycles in the convention,
// each cycle a text "(1 2 3)", in the order written: a sentence on which
// cycle acts first, the steps lines, and the disjoint cycles. For the
// left-to-right convention the steps are those of the cycles in reverse
// order read right to left, which the working says.
std::vector<Block> ProductSteps(const std::vector<std::string>& cycles,
                                algebra::Permutation::Reading convention);

// The kinds' generators: each draws its data from the context's stream
// and fills the exercise but its number.
Exercise MakeProduct(Context& context);
Exercise MakeInverse(Context& context);
Exercise MakePower(Context& context);
Exercise MakeOrder(Context& context);
Exercise MakeParity(Context& context);
Exercise MakeCycleType(Context& context);
Exercise MakeConjugate(Context& context);
Exercise MakeConjugator(Context& context);
Exercise MakeEquation(Context& context);
Exercise MakeRoot(Context& context);
Exercise MakeCommutator(Context& context);
Exercise MakeGroupOrder(Context& context);
Exercise MakeMembership(Context& context);
Exercise MakeCountOfOrder(Context& context);

}  // namespace exercises
