/*
 * Builds rich text from spans and flattens it back to plain text. The operators append to a
 * RichText, the small functions make the spans and blocks that go into it, and PlainText and
 * PlainLines read only the Unicode side. Empty prose is never stored.
 */
#include "exercises/rich_text.h"

namespace exercises {

RichText& RichText::operator<<(std::string_view text)
{
    if (text.empty())
        return *this;
    // Neighbouring prose is joined into one span, so "a" then "b" equals "ab" when two texts are
    // compared.
    if (!spans_.empty() && spans_.back().Kind == Span::Kind::Text)
        spans_.back().Plain += text;
    else
        spans_.push_back({Span::Kind::Text, std::string(text), {}});
    return *this;
}

RichText& RichText::operator<<(Span span)
{
    // Prose spans go through the overload for text, which keeps the joining and the skipping of
    // empty text in one place.
    if (span.Kind == Span::Kind::Text)
        return *this << std::string_view(span.Plain);
    spans_.push_back(std::move(span));
    return *this;
}

RichText& RichText::operator<<(const RichText& more)
{
    for (const Span& span : more.spans_)
        *this << span;
    return *this;
}

Span Formula(std::string plain, std::string latex)
{
    return {Span::Kind::Formula, std::move(plain), std::move(latex)};
}

Span Cycles(std::string text)
{
    return {Span::Kind::Cycles, std::move(text), {}};
}

Span Number(std::string text)
{
    // Copied before text is moved from, since both forms need the digits.
    std::string latex = text;
    return {Span::Kind::Formula, std::move(text), std::move(latex)};
}

Span Named(std::string_view plainName, std::string_view latexName, std::string_view cycles)
{
    return Formula(std::string(plainName) + " = " + std::string(cycles),
                   std::string(latexName) + " = " + LatexCycles(cycles));
}

std::string LatexCycles(std::string_view cycles)
{
    std::string latex;
    latex.reserve(cycles.size() + 8);
    // "(1 2)(3 4)" becomes "(1\;2)\allowbreak (3\;4)"; no break is added after the last cycle.
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        const char c = cycles[i];
        if (c == ' ')
            latex += "\\;";
        else if (c == '{' || c == '}')
            latex += std::string("\\") + c;
        else
            latex.push_back(c);
        // A long product may break between its cycles.
        if (c == ')' && i + 1 < cycles.size() && cycles[i + 1] == '(')
            latex += "\\allowbreak ";
    }
    return latex;
}

std::string PlainText(const RichText& text)
{
    std::string plain;
    for (const Span& span : text.Spans())
        plain += span.Plain;
    return plain;
}

Block Paragraph(RichText text)
{
    return {Block::Kind::Paragraph, std::move(text), {}};
}

Block Lines(std::vector<std::string> lines)
{
    return {Block::Kind::Lines, {}, std::move(lines)};
}

// A paragraph gives one line even when its text is empty, while an empty block of lines gives
// none.
std::vector<std::string> PlainLines(const std::vector<Block>& blocks)
{
    std::vector<std::string> lines;
    for (const Block& block : blocks) {
        if (block.Kind == Block::Kind::Paragraph)
            lines.push_back(PlainText(block.Text));
        else
            lines.insert(lines.end(), block.Lines.begin(), block.Lines.end());
    }
    return lines;
}

}  // namespace exercises
