#pragma once

// How the order of a group comes from its stabiliser chain.

#include <string>

#include "groups/permutation_group.h"

namespace groups {

// "|G| = 6 · 5 · 4 · 3 · 2 = 720": the orbit lengths of the chain, one per
// base point, as the product that gives the order; "|G| = 6" for a chain of
// one level and "|G| = 1" for the trivial group.
std::string OrderExplanation(const PermutationGroup& group);

}  // namespace groups
