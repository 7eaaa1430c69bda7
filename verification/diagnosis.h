#pragma once

// Why a permutation answered is wrong: the catalogue of usual mistakes,
// tried in the order of Diagnosis. Plain C++, no state.

#include <string>

#include "algebra/permutation.h"
#include "verification/verdict.h"

namespace verification {

struct Diagnosed {
    Diagnosis Kind = Diagnosis::Other;
    std::string Message;  // "hai scritto l'inversa del risultato"
};

// The first diagnosis that holds for given, a wrong answer to a task
// whose value is expected in reading and otherReading in the other
// reading. The three are permutations of one PointSet in natural order,
// given differing from expected:
//   Convention     given is otherReading;
//   Inverse        given is expected's inverse;
//   ReversedCycle  given is expected with one cycle of length 3 or more,
//                  and only that one, run backwards;
//   MissingPoint   given is expected with some of its moved points taken
//                  out of their cycles, and given is not the identity;
//   ZeroBased      renaming every integer n of given (digits, no leading
//                  zero) to n + 1, or to n - 1, makes it expected;
//   Other          none of these.
// O(points), names of integers copied for ZeroBased.
Diagnosed Diagnose(const algebra::Permutation& expected, const algebra::Permutation& otherReading,
                   const algebra::Permutation& given, algebra::Permutation::Reading reading);

}  // namespace verification
