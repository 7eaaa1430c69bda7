#pragma once

// The natural order of points, in which every list of points is shown:
// integers by value, then every other point by byte order.

#include <string_view>
#include <vector>

#include "algebra/permutation.h"

namespace algebra {

// True when a comes before b. A point made of ASCII digits only is an
// integer: integers come first, by value, and the same value written
// differently (1, 01, 001) by byte order; every other point follows, by
// byte order, which is alphabetical for plain letters.
bool NaturallyBefore(std::string_view a, std::string_view b);

// The indices of points in their natural order.
std::vector<PointSet::Index> NaturalOrder(const PointSet& points);

// p with its points listed in their natural order, so that its Cycles()
// start each at its least point and come ordered by it: the canonical form.
Permutation InNaturalOrder(const Permutation& p);

}  // namespace algebra
