#pragma once

// Whether a group is the whole symmetric or alternating group of the points
// it moves.

#include "groups/permutation_group.h"

namespace groups {

enum class GroupKind {
    Other,
    Symmetric,    // Sym(M), M the moved points
    Alternating,  // Alt(M)
};

// Symmetric when the group is all of Sym(M) and Alternating when it is
// Alt(M), for the set M of the points it moves, of at least 2 points (for 3
// points Alt(M) is the cyclic group of order 3); Other otherwise. The group
// lies in Sym(M), whose only subgroup of index 2 is Alt(M), so its order
// decides.
GroupKind Recognise(const PermutationGroup& group);

}  // namespace groups
