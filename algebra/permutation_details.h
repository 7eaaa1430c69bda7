#pragma once

// More about an accepted product than the main window shows: what the
// details window and the command line print. Plain C++, no Qt, no state:
// every function reads the product it is given and nothing else.
//
// Texts are the analysis's 8-bit characters: elements pass through as they
// were typed (UTF-8 from the window). "Column order" is the order of the
// columns of the two-line notation: by increasing numeric value when every
// element is made of ASCII digits only (ties such as 1 and 01 by byte
// order), otherwise in the order each element first occurs in the text.

#include <cstdint>
#include <string>
#include <vector>

#include "algebra/permutation.h"
#include "analysis/analysis.h"

struct TPermutationDetails {
    // The main window's disjoint-cycle text: "(1 2 3) (4) ".
    std::string DisjointText;
    // Cycles of length 2 or more, each rotated to start at its least element
    // in column order, ordered by that element, no blank between cycles:
    // "(1 2 3)(4 5)"; "()" for the identity.
    std::string CanonicalText;
    // Each cycle of the disjoint text reversed after its first element, in
    // the same order: "(a b c d) (x) " gives "(a d c b) (x) ".
    std::string InverseText;
    // The cycle lengths, 1-cycles included, non-increasing; empty for the
    // empty product.
    std::vector<std::int32_t> CycleType;
    // How many elements lie in cycles of length 2 or more.
    std::int32_t MovedCount = 0;
    // The elements of the 1-cycles, in the disjoint text's order.
    std::vector<std::string> FixedPoints;
    // Right to left like the input: for each cycle (a1 a2 ... aL), L >= 2, in
    // the disjoint text's order, "(a1 aL)(a1 aL-1)...(a1 a2)"; empty for the
    // identity.
    std::string TranspositionsText;
    // The sum of L - 1 over the cycles.
    std::int32_t TranspositionCount = 0;
    // The two-line notation: the elements in column order, and below each
    // its image.
    std::vector<std::string> TwoLineTop;
    std::vector<std::string> TwoLineBottom;
    // Pairs of columns whose images stand in the opposite order in the top
    // row.
    std::int32_t Inversions = 0;
    // The same groups composed left to right (the leftmost acts first): the
    // analysis's disjoint text and order for the groups typed in reverse.
    std::string LeftToRightDisjointText;
    std::int32_t LeftToRightOrder = 1;

    bool operator==(const TPermutationDetails&) const = default;
};

// An accepted product reduced to what its details are computed from: the
// product read both ways. It no longer refers to the analysis's tables.
struct TProductReadings {
    // The product as the main window reads it, its points in the order of
    // the main window's disjoint-cycle text (Permutation::FromProduct), so
    // that its Cycles() are that text's cycles.
    Permutation RightToLeft;
    // The same groups composed left to right, its points in the order the
    // analysis lists them for the groups typed in reverse.
    Permutation LeftToRight;
    // RightToLeft's points in column order.
    std::vector<Permutation::Index> Columns;
};

// product is one RunAnalysis gave.
TProductReadings ReadProduct(const TProduct& product);

// Every detail of the product but the power, which depends on an exponent.
TPermutationDetails ComputeDetails(const TProductReadings& product);
TPermutationDetails ComputeDetails(const TProduct& product);

// p^k as disjoint cycles, in the main window's format, the power's cycles
// listed in the order of p's points (see Permutation::Cycles), 1-cycles
// included. Any 64-bit exponent, negative ones included. With p from
// Permutation::FromProduct: for each cycle c of length L of the product's
// disjoint cycles, in order, with s = k mod L in 0..L-1 and g = gcd(L, s)
// (g = L when s = 0), the g cycles starting at c[0], ..., c[g-1], each
// listing c[i], c[i+s], c[i+2s], ... (indices mod L).
std::string PowerText(const Permutation& p, std::int64_t exponent);
std::string PowerText(const TProduct& product, std::int64_t exponent);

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
struct TTwoLineRows {
    std::string Top;
    std::string Bottom;
};
TTwoLineRows TwoLineRows(const std::vector<std::string>& top, const std::vector<std::string>& bottom);
