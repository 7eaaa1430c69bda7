#pragma once

// The permutation bench: named permutations, expressions, conjugacy pairs
// and equations, all in the notation of workbench/notation.h, evaluated
// together. The one entry point of the bench window and of
// `ciclomastro-cli --banco`. Plain C++, no Qt, no state.
//
// Each answer is computed on its own points: those its inputs name,
// directly or through the rows they use (transitively), together with
// 1..Degree, in their natural order (algebra/natural_order.h). A row's or
// an expression's value is a permutation of its own points; a conjugacy
// pair's x, y, conjugator, class and centraliser are in the symmetric
// group on the points of x and y together; an equation's solutions on the
// points of p, r and q together. Cycle types count the 1-cycles of those
// points. So a point written in one entry changes no answer of another
// that does not use it. The bench's points, all of them, only bound the
// bench's size (MaxBenchPoints).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/permutation.h"
#include "base/integer.h"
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

// What a check asks of the answer: the task's permutation, its order,
// parity or cycle type, a conjugator, a solution of an equation.
enum class CheckKind { Permutation, Order, Parity, CycleType, Conjugator, ProductEquation, Root };

// A student's answer to a task, kept with the bench for Verifica
// (verification/bench_checks.h) to check; EvaluateBench leaves it alone.
struct BenchCheck {
    CheckKind Kind = CheckKind::Permutation;
    std::string Task;                // compito: the permutation, order, parity and cycle type's
    std::vector<std::string> Trace;  // passaggi: the student's steps, a permutation's only
    std::string X;                   // the conjugator's pair
    std::string Y;
    std::string P;  // the equations', as BenchEquation's
    std::string R;
    std::string Q;
    std::int64_t K = 2;
    std::string Answer;  // risposta

    bool operator==(const BenchCheck&) const = default;
};

struct Bench {
    // Which factor of a product acts first: RightToLeft, the default, reads
    // like the main window; LeftToRight like GAP and SymPy.
    algebra::Permutation::Reading Reading = algebra::Permutation::Reading::RightToLeft;
    std::vector<BenchRow> Rows;  // a definition may name any other row, in any order
    std::vector<std::string> Expressions;
    std::vector<ConjugacyPair> Conjugacy;
    std::vector<BenchEquation> Equations;
    // n: 1..n join the points of every answer. 0 to MaxDegree; outside,
    // the nearest.
    std::int32_t Degree = 0;
    // The rows that generate a group, by name, as the bench file lists them;
    // kept for the group pages, unused by EvaluateBench.
    std::vector<std::string> Generators;
    // Answers to check, as the bench file lists them ("verifiche").
    std::vector<BenchCheck> Checks;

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

// A permutation of an answer's points and what the bench shows of it.
struct BenchValue {
    std::string CanonicalText;  // "(1 2 3)(4 5)", "()" for the identity
    std::uint64_t Order = 1;
    std::string Parity;          // "Pari" or "Dispari"
    std::string CycleTypeText;   // "[3, 2, 1]": every cycle length, 1-cycles included, non-increasing
    algebra::Permutation Value;  // on the answer's points, in natural order

    // The points it was computed on, in natural order.
    const algebra::SharedPoints& Points() const { return Value.Points(); }
};

// m when points are exactly 1, 2, ..., m, each written without leading
// zeros (0 for no points): an answer on them is one of S_m. Nothing
// otherwise, when the answer is on points such as {a, b, c} or {1, 2, 5}.
// O(points).
std::optional<std::size_t> SymmetricDegree(const algebra::PointSet& points);

// A row's or an expression's value, or its fault (Field nome or
// definizione for a row, espressione for an expression).
using RowResult = base::Outcome<BenchValue>;
using ExpressionResult = base::Outcome<BenchValue>;

struct ConjugacyAnswer {
    // The points of x and y together with 1..Degree, in natural order:
    // every value below is a permutation of them, and the class and the
    // centraliser are those of the symmetric group on them.
    algebra::SharedPoints Points;
    BenchValue X;
    BenchValue Y;
    // Same cycle type on Points.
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
    // the symmetric group on Points, in decimal.
    std::string ClassSize;
    std::string CentraliserOrder;
};
// Or the fault, at x or y.
using ConjugacyResult = base::Outcome<ConjugacyAnswer>;

// The most roots of x^k = q listed (EquationAnswer::Solutions).
inline constexpr std::size_t MaxListedRoots = 24;

struct EquationAnswer {
    // The points of p, r and q together with 1..Degree, in natural order:
    // the solutions are permutations of them.
    algebra::SharedPoints Points;
    // The first of Solutions, or nothing when there is none ("Nessuna
    // soluzione" is an answer, not an error).
    std::optional<BenchValue> Solution;
    // How many x of Points solve the equation: 1 for p x r = q; for
    // x^k = q any number from 0 (it grows fast: 4 for x^2 = (1 2 3)(4 5 6),
    // 140,152 for x^2 = () on 12 points).
    base::Integer Count = 0;
    // The solutions: all of them when Count <= MaxListedRoots, else the
    // first MaxListedRoots, in the order FindRoots (workbench/equations.h)
    // gives.
    std::vector<BenchValue> Solutions;
    // When there is no solution: why, an Italian sentence naming the
    // cycles of q that cannot be grouped ("q ha 1 ciclo di lunghezza 2,
    // (5 6), ma x^2 dà i cicli di lunghezza 2 solo a gruppi di 2."), to
    // follow "Nessuna soluzione: ", which it does not hold.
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
    // Every point of the bench: those of every entry and 1..Degree, in
    // natural order. No answer depends on those its inputs do not name.
    algebra::SharedPoints Points;

    // True when some entry has an error.
    bool AnyError() const;
};

// Every result of bench. A row is refused when its name is not a valid
// name (CheckRowName), when an earlier row has the same name (the earlier
// one keeps it), past the MaxBenchRows-th row, when its definition does
// not parse, names a row no one defines (when each letter of that name
// names a row, the message says how to write their product: "βα" is one
// name, "β α" the product) or one refused, or depends on itself through
// any number of rows. An entry whose new points would take
// the bench past MaxBenchPoints is refused, the points of the entries
// before it kept. Entries are independent: one refused changes no other
// but those that name it.
BenchResults EvaluateBench(const Bench& bench);

// What the bench shows of a permutation of an answer's points (in natural
// order).
BenchValue DescribeValue(algebra::Permutation value);

// The points 1..degree, in natural order (degree clamped to 0..MaxDegree):
// those every answer of a bench of that Degree holds.
algebra::SharedPoints DegreePoints(std::int32_t degree);

}  // namespace workbench
