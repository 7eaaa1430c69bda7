#pragma once

// The permutation bench: named permutations, expressions, conjugacy pairs
// and equations, all in the notation of workbench/notation.h, evaluated
// together. The one entry point of the bench window and of
// `ciclomastro-cli --banco`. Plain C++, no Qt, no state.
//
// The bench's points are every element written anywhere in it (rows,
// expressions, conjugacy fields, equations) plus 1..Degree; every value is
// a permutation of all of them, in their natural order
// (algebra/natural_order.h), fixing those it does not name. Cycle types
// count its 1-cycles; classes and centralisers are those of the symmetric
// group on the bench's points.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/permutation.h"
#include "base/outcome.h"

namespace workbench {

inline constexpr std::size_t MaxBenchRows = 64;

struct BenchRow {
    std::string Name;
    std::string Definition;

    bool operator==(const BenchRow&) const = default;
};

struct ConjugacyPair {
    std::string X;
    std::string Y;

    bool operator==(const ConjugacyPair&) const = default;
};

// "p x r = q" (Kind::Product; an empty P or R is the identity) or
// "x^k = q" (Kind::Root).
struct BenchEquation {
    enum class Kind { Product, Root };

    Kind Kind = Kind::Product;
    std::string P;
    std::string R;
    std::string Q;
    std::int64_t K = 2;

    bool operator==(const BenchEquation&) const = default;
};

struct Bench {
    // Which factor of a product acts first: RightToLeft, the default, reads
    // like the main window; LeftToRight like GAP and SymPy.
    algebra::Permutation::Reading Reading = algebra::Permutation::Reading::RightToLeft;
    std::vector<BenchRow> Rows;  // a definition may name any other row, in any order
    std::vector<std::string> Expressions;
    std::vector<ConjugacyPair> Conjugacy;
    std::vector<BenchEquation> Equations;
    // n: 1..n join the bench's points. 0 to MaxDegree; outside, the nearest.
    std::int32_t Degree = 0;
    // The rows that generate a group, by name, as the bench file lists them;
    // kept for the group pages, unused by EvaluateBench.
    std::vector<std::string> Generators;

    bool operator==(const Bench&) const = default;
};

// The keys of the fields a fault of the bench lies in (base::Fault::Field).
namespace field {
inline constexpr std::string_view Name = "nome";
inline constexpr std::string_view Definition = "definizione";
inline constexpr std::string_view Expression = "espressione";
inline constexpr std::string_view X = "x";
inline constexpr std::string_view Y = "y";
inline constexpr std::string_view P = "p";
inline constexpr std::string_view R = "r";
inline constexpr std::string_view Q = "q";
inline constexpr std::string_view K = "k";
}  // namespace field

// A permutation of the bench's points and what the bench shows of it.
struct BenchValue {
    std::string CanonicalText;  // "(1 2 3)(4 5)", "()" for the identity
    std::uint64_t Order = 1;
    std::string Parity;          // "Pari" or "Dispari"
    std::string CycleTypeText;   // "[3, 2, 1]": every cycle length, 1-cycles included, non-increasing
    algebra::Permutation Value;  // on the bench's points, in natural order
};

// A row's or an expression's value, or its fault (Field nome or
// definizione for a row, espressione for an expression).
using RowResult = base::Outcome<BenchValue>;
using ExpressionResult = base::Outcome<BenchValue>;

struct ConjugacyAnswer {
    BenchValue X;
    BenchValue Y;
    // Same cycle type on the bench's points.
    bool Conjugate = false;
    // When Conjugate: one σ with σ x σ⁻¹ = y, the product read in the
    // bench's reading.
    std::optional<BenchValue> Conjugator;
    // When Conjugate: x's cycles, 1-cycles included, longest first, above
    // y's, columns aligned (TwoLineRows). σ sends each point of the top
    // line to the one below it when reading right to left, each point of
    // the bottom line to the one above it when reading left to right.
    std::string AlignmentTop;
    std::string AlignmentBottom;
    // The size of x's conjugacy class and the order of its centraliser in
    // the symmetric group on the bench's points, in decimal.
    std::string ClassSize;
    std::string CentraliserOrder;
};
// Or the fault, at x or y.
using ConjugacyResult = base::Outcome<ConjugacyAnswer>;

struct EquationAnswer {
    // One solution x, or nothing when there is none ("Nessuna soluzione"
    // is an answer, not an error).
    std::optional<BenchValue> Solution;
    // When there is no solution: why, an Italian sentence naming the
    // cycles of q that cannot be grouped.
    std::string Reason;
};
// Or the fault, at p, r or q.
using EquationResult = base::Outcome<EquationAnswer>;

struct BenchResults {
    // One result for each entry of the bench, in the same order.
    std::vector<RowResult> Rows;
    std::vector<ExpressionResult> Expressions;
    std::vector<ConjugacyResult> Conjugacy;
    std::vector<EquationResult> Equations;
    // The bench's points, in natural order.
    algebra::SharedPoints Points;

    // True when some entry has an error.
    bool AnyError() const;
};

// Every result of bench. A row is refused when its name is not a valid
// name (CheckRowName), when an earlier row has the same name (the earlier
// one keeps it), past the MaxBenchRows-th row, when its definition does
// not parse, names a row no one defines or one refused, or depends on
// itself through any number of rows. An entry whose new points would take
// the bench past MaxBenchPoints is refused, the points of the entries
// before it kept. Entries are independent: one refused changes no other
// but those that name it.
BenchResults EvaluateBench(const Bench& bench);

// What the bench shows of a permutation on the bench's points (in natural
// order).
BenchValue DescribeValue(algebra::Permutation value);

}  // namespace workbench
