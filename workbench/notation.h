#pragma once

// The bench's notation: products of names, cycles, one-line brackets,
// powers and commutators, read into a list of steps that EvaluateNotation
// (workbench/notation_value.h) composes. Plain C++, no state.
//
//   expression := term { ['*' | '·'] term }
//   term       := factor [ '^' integer | superscript ]   any 64-bit integer, also "^(-1)"
//   factor     := name | cycle | '[' expression ']' | '[' expression ',' expression ']' | one-line
//   cycle      := '(' { element [','] } ')'
//   one-line   := '[' integer { [','] integer } ']'  the images of 1..n
//   superscript := ['⁻'] superscript digit { superscript digit }   as in α⁻¹, σ², τ¹⁰
//
// An element is a run of bytes other than blanks, parentheses, ',', '[',
// ']', '^', '*', '·' and superscripts; a name a letter followed by letters,
// digits and '_', letters being ASCII's and those of Latin-1, Latin
// Extended, Greek and Cyrillic (workbench/notation_characters.h), so that
// "βα" is one name; "id" is the identity. The parser keeps no recursion of
// its own, so brackets nest as deep as the text allows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

namespace workbench {

inline constexpr std::size_t MaxExpressionBytes = 100000;
inline constexpr std::size_t MaxElementBytes = 30;
// The most points a bench holds, and so the most elements of one cycle or
// one-line bracket.
inline constexpr std::size_t MaxBenchPoints = 256;

// A run of bytes of the parsed text.
struct TextSpan {
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
};

// One step of an expression in postfix order: Cycle, OneLine, Name and
// Identity push a value; Power replaces the top value; Product and
// Commutator replace the two top values by one.
struct NotationStep {
    enum class Kind : std::uint8_t { Cycle, OneLine, Name, Identity, Power, Product, Commutator };

    Kind Kind = Kind::Identity;
    // Where the step was written: the first byte of the name, the opening
    // bracket of a cycle, one-line bracket or commutator, the '^'.
    std::uint32_t Position = 0;
    // Cycle: its elements are Elements[First .. First + Count); OneLine:
    // its images are Images[First .. First + Count); Name: the name is
    // Span(First, Count) of the text.
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
    std::int64_t Exponent = 0;  // Power
};

struct ParsedExpression {
    std::string Text;
    std::vector<NotationStep> Steps;
    std::vector<TextSpan> Elements;     // the elements of the cycles, in order
    std::vector<std::uint32_t> Images;  // the images of the one-line brackets, each from 1 to its n

    std::string_view Span(TextSpan span) const
    {
        return std::string_view(Text).substr(span.Start, span.Length);
    }
    std::string_view Span(std::uint32_t start, std::uint32_t length) const
    {
        return std::string_view(Text).substr(start, length);
    }
};

// text read by the grammar above; a message and its position for a text
// it does not match, for a text over MaxExpressionBytes, an element or
// name over MaxElementBytes, an element twice in one cycle, a cycle of
// more than MaxBenchPoints elements, an exponent outside 64 bits, and a
// one-line bracket that is not a permutation of 1..n. Where a term should
// start, bytes that are not UTF-8 are refused as such, and a look-alike of
// an operator (× ∘ − ′ ...) with the ASCII form to type instead. Never
// throws but std::bad_alloc.
base::Outcome<ParsedExpression> ParseNotation(std::string_view text);

// Nothing when name is a name a row may take: a letter (as in a name
// above: α, σ, é, ж), then letters, digits or '_', at most MaxElementBytes
// bytes of UTF-8, not "id"; otherwise why not and where (the byte offset
// of the first character at fault; bytes that are not UTF-8 are refused as
// such).
base::Outcome<void> CheckRowName(std::string_view name);

}  // namespace workbench
