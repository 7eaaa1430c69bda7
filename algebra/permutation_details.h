#pragma once

// More about an accepted product than the main window shows: what the
// details window and the command line print. Plain C++, no Qt, no state:
// every function reads the product it is given and nothing else.
//
// Texts are the analysis's 8-bit characters: elements pass through as they
// were typed (UTF-8 from the window). Elements are listed in their natural
// order (algebra/natural_order.h): integers by value, then words by bytes.
// Every text of cycles but the main window's is in the textbooks' form
// (CanonicalText): cycles of two or more elements, each from its least
// element, ordered by it, "()" for the identity.

#include <cstdint>
#include <string>
#include <vector>

#include "algebra/permutation.h"

namespace algebra {

// The largest degree n of S_n the details take: with a degree, a product of
// integers from 1 to n is a permutation of all of 1..n.
inline constexpr std::int32_t MaxDegree = 256;

struct PermutationDetails {
    // The main window's disjoint-cycle text: "(1 2 3) (4) ".
    std::string DisjointText;
    // The textbooks' form: "(1 2 3)(4 5)"; "()" for the identity.
    std::string CanonicalText;
    // The inverse, in the same form.
    std::string InverseText;
    // The cycle lengths, 1-cycles included, non-increasing; empty for the
    // empty product.
    std::vector<std::int32_t> CycleType;
    // How many elements lie in cycles of length 2 or more.
    std::int32_t MovedCount = 0;
    // The elements of the 1-cycles, in natural order.
    std::vector<std::string> FixedPoints;
    // Right to left like the input: for each cycle (a1 a2 ... aL) of the
    // textbooks' form, in order, "(a1 aL)(a1 aL-1)...(a1 a2)"; "()" for the
    // identity.
    std::string TranspositionsText;
    // The sum of L - 1 over the cycles.
    std::int32_t TranspositionCount = 0;
    // The two-line notation: the elements in natural order, and below each
    // its image.
    std::vector<std::string> TwoLineTop;
    std::vector<std::string> TwoLineBottom;
    // Pairs of columns whose images stand in the opposite order in the top
    // row.
    std::int32_t Inversions = 0;
    // The same groups composed left to right (the leftmost acts first), in
    // the textbooks' form, and its order.
    std::string LeftToRightText;
    std::int32_t LeftToRightOrder = 1;
    // What the user should know about the text: an element that looks like
    // several, a degree that could not be taken. Italian sentences.
    std::vector<std::string> Warnings;
    // The permutation every detail above but DisjointText describes: its
    // points in natural order, 1..n when a degree was taken. Its powers are
    // PowerText's.
    Permutation Value;

    bool operator==(const PermutationDetails&) const = default;
};

// An accepted product reduced to what its details are computed from: the
// product read both ways. It no longer refers to the analysis's tables.
struct ProductReadings {
    // The product as the main window reads it, its points in the order of
    // the main window's disjoint-cycle text (Permutation::FromProduct), so
    // that its Cycles() are that text's cycles.
    Permutation RightToLeft;
    // The same groups composed left to right.
    Permutation LeftToRight;
};

// Every detail of the product but the power, which depends on an exponent.
// degree 0 takes the elements of the text alone. A degree n from 1 to
// MaxDegree takes the product as a permutation of 1..n, the empty product
// as its identity, when every element is an integer from 1 to n written
// with ASCII digits, no sign and no leading zero; otherwise the details
// keep to the text's elements and a warning says why.
PermutationDetails ComputeDetails(const ProductReadings& product, std::int32_t degree = 0);

// value^exponent in the textbooks' form, for any 64-bit exponent, negative
// ones included. value is a PermutationDetails' Value.
std::string PowerText(const Permutation& value, std::int64_t exponent);

// The warnings about the elements of points, in their natural order: an
// element holding a comma or a semicolon ("1,2,3", as GAP writes a cycle),
// or a lone minus, dash, ring or dot, which the analysis takes as elements
// of their own.
std::vector<std::string> ElementWarnings(const PointSet& points);

// "[3, 2, 1]"; "[]" when empty.
std::string CycleTypeText(const std::vector<std::int32_t>& cycleType);

// The elements separated by one blank; empty when there are none.
std::string JoinedText(const std::vector<std::string>& elements);

// The two rows of the two-line notation as two lines of text, columns
// aligned with blanks for a monospace font (one cell per character, a
// UTF-8 sequence counting as one), one blank between columns. Each column
// is as wide as its wider entry, entries start at its left edge, and a
// line ends with its last entry, without trailing blanks. top and bottom
// hold as many entries.
struct AlignedRows {
    std::string Top;
    std::string Bottom;
};
AlignedRows TwoLineRows(const std::vector<std::string>& top, const std::vector<std::string>& bottom);

}  // namespace algebra
