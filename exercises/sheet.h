#pragma once

// The one entry point of the exercises: a sheet from its options, or one
// exercise of it alone. The same options give the same sheet on every
// platform.

#include <cstddef>

#include "base/outcome.h"
#include "exercises/exercise.h"
#include "exercises/options.h"

namespace exercises {

// The kind of exercise number (from 1): the chosen kinds take Count
// numbers in turn, each a run of neighbouring numbers, in the order
// chosen; numbers past Count start the runs again. With Count equal to the
// number of kinds, each number has the next kind.
Kind KindOf(const Options& options, std::size_t number);

// Exercise number (from 1; past options.Count too, for endless practice)
// of the sheet of options: the same as MakeSheet's, made alone from
// (options, number) at the cost of one exercise. The fault of
// CheckOptions, or at --esercizi for number 0.
base::Outcome<Exercise> MakeExercise(const Options& options, std::size_t number);

// Every exercise of the sheet, 1 to options.Count; the fault of
// CheckOptions. O(Count) exercises.
base::Outcome<Sheet> MakeSheet(const Options& options);

}  // namespace exercises
