#pragma once

// An accepted product of the analysis as algebra's values: the one place
// where the analysis's tables become permutations. The window, the command
// line and the page come through here; the bench and the groups never see
// the tables.

#include <cstdint>

#include "algebra/permutation.h"
#include "algebra/permutation_details.h"
#include "analysis/analysis.h"

namespace algebra {

// product as the analysis gave it: its points in the order of the main
// window's disjoint-cycle text, so that Cycles() lists the cycles exactly
// as that text does. O(points).
Permutation PermutationOfProduct(const analysis::Product& product);

// The groups of an accepted product (its Source) composed in the given
// reading. Each group maps an element to the one after its first
// occurrence, the last to the first. The points are the groups' elements
// in the order the analysis would meet them reading the groups in the order
// they act from right to left: for RightToLeft the groups as typed, for
// LeftToRight the groups last to first. O(elements written).
Permutation PermutationOfGroups(const analysis::TCycleList& groups, Permutation::Reading reading);

// product read both ways; product is one RunAnalysis gave.
ProductReadings ReadProduct(const analysis::Product& product);

// ComputeDetails(ReadProduct(product), degree).
PermutationDetails ComputeDetails(const analysis::Product& product, std::int32_t degree = 0);

}  // namespace algebra
