#pragma once

#include <string>
#include <vector>

#include "algebra/permutation.h"

// Permutations of integer points written as their cycles, for the tables of
// the group tests: {{1, 2, 3}, {4, 5}} is (1 2 3)(4 5).

using IntegerCycles = std::vector<std::vector<int>>;

// The permutation on the points its cycles name.
algebra::Permutation OfCycles(const IntegerCycles& cycles);

// The names "first" to "last".
std::vector<std::string> Range(int first, int last);

// The cycle (first first+1 ... last).
IntegerCycles LongCycle(int first, int last);
