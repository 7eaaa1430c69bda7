#pragma once

// The group that rows of a bench generate, as the bench window and
// `ciclomastro-cli --banco` show it. Plain C++, no Qt, no state.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "groups/cayley_table.h"
#include "groups/conjugacy_classes.h"
#include "groups/group_name.h"
#include "groups/recognition.h"
#include "workbench/bench.h"

namespace workbench {

// The largest group whose elements and Cayley table are listed.
inline constexpr std::size_t MaxListedGroupOrder = 120;

struct BenchGroup {
    // The rows that generate it, by name, in the table's order: those asked
    // for that were not refused.
    std::vector<std::string> Generators;
    // The points G acts on: those of its generators and 1..Degree, in
    // natural order.
    algebra::SharedPoints Points;
    std::string Order;                             // |G| in decimal, no separators
    std::string Explanation;                       // "|G| = 6 · 5 · 4 · 3 · 2 = 720"
    std::vector<std::string> Base;                 // b1, b2, ...
    std::vector<std::uint64_t> OrbitLengths;       // one per base point; their product is Order
    std::vector<std::vector<std::string>> Orbits;  // on Points, singletons included
    bool Transitive = true;
    groups::GroupKind Kind = groups::GroupKind::Other;
    std::vector<std::string> MovedPoints;  // in natural order
    // One per expression of the bench: whether its value lies in G;
    // nothing for a refused expression.
    std::vector<std::optional<bool>> Membership;
    // When |G| <= MaxListedGroupOrder: the elements in canonical form, in
    // the order of PermutationGroup::Elements (the identity "()" first), and
    // the table of their products in the bench's reading.
    std::vector<std::string> Elements;
    std::optional<groups::CayleyTable> Table;
    // When the elements are listed: G's name (groups/group_name.h: C_n,
    // D_m of order 2m, V_4, Q_8, an abelian group by its invariant
    // factors, S_n, A_n, or none) and its conjugacy classes, identity
    // first, each representative an index into Elements
    // (groups/conjugacy_classes.h).
    std::optional<groups::GroupName> Name;
    std::vector<groups::ConjugacyClass> Classes;
};

// The rows that generate the bench's group: bench.Generators, or every row
// when that list is empty.
std::vector<std::string> GeneratorNames(const Bench& bench);

// The group that the rows named by generators generate, with results =
// EvaluateBench(bench), acting on their points and 1..bench.Degree. Names that no row holds,
// or whose row was refused, are left out; with none left G is the trivial
// group.
BenchGroup EvaluateBenchGroup(const Bench& bench, const BenchResults& results,
                              std::span<const std::string> generators);

// "gruppo simmetrico su {1, 2, 3}", "gruppo alternante su {a, b, c}", or ""
// when G is neither.
std::string RecognitionText(const BenchGroup& group);

}  // namespace workbench
