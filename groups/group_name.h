#pragma once

// The name textbooks give a small group: cyclic, dihedral, Klein's,
// the quaternions, abelian by its invariant factors, or the symmetric or
// alternating group of the points it moves. Data only: the words are the
// front end's.

#include <cstdint>
#include <vector>

#include "algebra/permutation.h"
#include "groups/cayley_table.h"

namespace groups {

enum class GroupNameKind {
    None,         // none of those below
    Trivial,      // {e}
    Cyclic,       // C_n
    Klein,        // V_4 = C_2 × C_2
    Abelian,      // C_d1 × C_d2 × ... by its invariant factors, not cyclic nor V_4
    Quaternion,   // Q_8
    Dihedral,     // the symmetries of a regular m-gon, of order 2m, m >= 3
    Symmetric,    // Sym(M), M the points moved, |M| >= 3
    Alternating,  // Alt(M), |M| >= 4
};

struct GroupName {
    GroupNameKind Kind = GroupNameKind::None;
    std::uint64_t Order = 1;  // |G|
    // The number textbooks write beside the letter: n of C_n (|G|), 4 of
    // V_4, 8 of Q_8, m of a dihedral group of order 2m (textbooks write it
    // D_m or D_2m: say the order too), |M| of S_n and A_n; 0 for Trivial,
    // Abelian and None.
    std::uint64_t Subscript = 0;
    // For an abelian group (Trivial, Cyclic, Klein, Abelian): its
    // invariant factors d1 | d2 | ... | dk, each at least 2, increasing,
    // their product |G|: {6} for C_6, {2, 2} for V_4, {2, 6} for C_2 × C_6;
    // empty for the trivial group and a non-abelian one.
    std::vector<std::uint64_t> Invariants;
};

// The name of the group whose elements are elements (distinct, on one set
// of points, closed under the product, as PermutationGroup::Elements gives
// them) with table their Cayley table in either reading (MakeCayleyTable).
// The first that fits, in this order: Trivial; Cyclic (an element of order
// |G|); Klein and Abelian (all elements commute); Symmetric and
// Alternating, when |G| is |M|! or |M|!/2 for the points M the elements
// move; Quaternion (order 8, one element of order 2); Dihedral (order 2m,
// m >= 3, an element r of order m with every element outside <r> of order
// 2); else None. So S_3, which is also the dihedral group of order 6, is
// called Symmetric: it is all of Sym(M) on its three points, which says
// more than its shape. Abelian groups are named before Sym(M) and Alt(M):
// <(1 2)> is C_2 and <(1 2 3)> is C_3.
// O(|G|² + |G|·points).
GroupName NameGroup(const std::vector<algebra::Permutation>& elements, const CayleyTable& table);

}  // namespace groups
