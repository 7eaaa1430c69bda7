#pragma once

// Text with formulas, written once and rendered by every writer: plain
// Unicode for the terminal, JSON and Moodle, Markdown, LaTeX math.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exercises {

struct Span {
    enum class Kind : std::uint8_t {
        Text,     // Italian prose, rendered as it is (escaped where needed)
        Formula,  // a formula: Plain in Unicode, Latex for math mode
        Cycles,   // a permutation or a list in cycle notation: "(1 2 3)(4 5)", "[3, 2, 1]"
    };

    Kind Kind = Kind::Text;
    std::string Plain;  // "σxσ⁻¹", "(1 2 3)", prose
    std::string Latex;  // Formula only: "\sigma x \sigma^{-1}", without the dollars

    bool operator==(const Span&) const = default;
};

// A paragraph: spans one after the other.
class RichText {
public:
    RichText() = default;
    RichText(std::string_view text) { *this << text; }

    RichText& operator<<(std::string_view text);  // prose
    RichText& operator<<(Span span);
    RichText& operator<<(const RichText& more);

    const std::vector<Span>& Spans() const { return spans_; }
    bool Empty() const { return spans_.empty(); }

    bool operator==(const RichText&) const = default;

private:
    std::vector<Span> spans_;
};

// A formula, its Unicode and its LaTeX.
Span Formula(std::string plain, std::string latex);

// A permutation or a list in cycle notation, as the bench writes it.
Span Cycles(std::string text);

// A point or a number.
Span Number(std::string text);

// The name of a permutation with its value, "σ = (1 2 3)", as one formula.
Span Named(std::string_view plainName, std::string_view latexName, std::string_view cycles);

// The LaTeX of a text in cycle notation, for math mode: blanks become
// thick spaces "(1\;2\;3)", braces escaped, a break allowed between
// two cycles.
std::string LatexCycles(std::string_view cycles);

// The text in plain Unicode, spans side by side.
std::string PlainText(const RichText& text);

// One piece of a worked solution.
struct Block {
    enum class Kind : std::uint8_t {
        Paragraph,  // Text
        Lines,      // Lines, in a monospace font, as they are: steps, alignments
    };

    Kind Kind = Kind::Paragraph;
    RichText Text;
    std::vector<std::string> Lines;

    bool operator==(const Block&) const = default;
};

Block Paragraph(RichText text);
Block Lines(std::vector<std::string> lines);

// The blocks in plain text, one line per paragraph and per line of a
// block of lines.
std::vector<std::string> PlainLines(const std::vector<Block>& blocks);

}  // namespace exercises
