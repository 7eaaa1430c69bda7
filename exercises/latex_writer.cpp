/*
 * Writes a Document as a complete LaTeX source, from the preamble to the end of the document.
 * WriteLatex walks sections, parts and blocks; paragraphs go through Rendered, which treats each
 * span by its kind, and blocks of lines through LinesLatex. Prose is the shared escaping step for
 * titles, headings, text and unusual points, and must be applied exactly once to a text, since its
 * output contains the very characters it escapes.
 */
#include <array>
#include <utility>

#include "exercises/document.h"

namespace exercises {

namespace {

// The Unicode of formulas met in prose, and its LaTeX: pdflatex's UTF-8
// input knows accented letters but not Greek or these signs.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> MathInProse = {{
    {"σ", "$\\sigma$"},
    {"π", "$\\pi$"},
    {"⁻¹", "$^{-1}$"},
    {"₁", "$_1$"},
    {"₂", "$_2$"},
    {"ₙ", "$_n$"},
    {"∈", "$\\in$"},
    {"∉", "$\\notin$"},
    {"⟨", "$\\langle$"},
    {"⟩", "$\\rangle$"},
    {"…", "\\dots{}"},
    {"−", "$-$"},
    {"·", "$\\cdot$"},
    {"→", "$\\to$"},
    {"≤", "$\\leq$"},
    {"«", "<<"},
    {"»", ">>"},
}};

// Prose for LaTeX: its special characters escaped; '|', '<' and '>', which
// the default text font lacks, in math.
std::string Prose(std::string_view text)
{
    std::string latex;
    latex.reserve(text.size() + 16);
    // Works on bytes: a table entry may match several at once, and bytes that nothing matches,
    // such as those of accented letters, are copied one by one in order.
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        for (const auto& [unicode, math] : MathInProse) {
            // substr stops at the end of the text, so a sign longer than what is left simply does
            // not match.
            if (text.substr(i, unicode.size()) == unicode) {
                latex += math;
                // The loop's own ++i adds the last step: "⁻¹" takes 5 bytes, so i moves by 4 here
                // and by 1 there.
                i += unicode.size() - 1;
                replaced = true;
                break;
            }
        }
        // The replacement must not reach the switch, which would escape its dollar signs and
        // backslashes.
        if (replaced)
            continue;
        switch (const char c = text[i]) {
        case '\\':
            latex += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '%':
        case '_':
            // For these characters a backslash in front is enough. Backslash, '^' and '~' need a
            // named command, because a backslash before them means a line break or an accent.
            latex.push_back('\\');
            latex.push_back(c);
            break;
        case '^':
            latex += "\\textasciicircum{}";
            break;
        case '~':
            latex += "\\textasciitilde{}";
            break;
        case '|':
        case '<':
        case '>':
            latex += std::string("$") + c + "$";
            break;
        default:
            latex.push_back(c);
        }
    }
    return latex;
}

// Cycles of plain points go in math; others, whose points may hold any
// character, in a monospace font.
std::string CyclesLatex(std::string_view text)
{
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}' || c == ',' ||
                           c == ' ';
        // One unusual character moves the whole text to monospace, so a single product is never
        // set half in math and half in text. "(1 3)(2 4 5)" passes and goes in math.
        if (!plain)
            return "\\texttt{" + Prose(text) + "}";
    }
    return "$" + LatexCycles(text) + "$";
}

// A formula brings its own LaTeX, which is inserted as it is; escaping it would print its
// commands. The other two kinds carry only plain text and are converted here.
std::string Rendered(const RichText& text)
{
    std::string latex;
    for (const Span& span : text.Spans()) {
        switch (span.Kind) {
        case Span::Kind::Text:
            latex += Prose(span.Plain);
            break;
        case Span::Kind::Formula:
            latex += "$" + span.Latex + "$";
            break;
        case Span::Kind::Cycles:
            latex += CyclesLatex(span.Plain);
            break;
        }
    }
    return latex;
}

// Bytes of a multi-byte character fail whether char is signed or not: they are either negative,
// below ' ', or above '~'. Tabs and other control characters fail too.
bool PrintableAscii(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        for (const char c : line)
            if (c < ' ' || c > '~')
                return false;
    return true;
}

// Verbatim keeps blanks and special characters by itself, so those lines are not escaped. The
// other form has to escape and to keep the blanks by hand.
std::string LinesLatex(const std::vector<std::string>& lines)
{
    if (PrintableAscii(lines)) {
        std::string latex = "\\begin{verbatim}\n";
        for (const std::string& line : lines)
            latex += line + "\n";
        return latex + "\\end{verbatim}\n";
    }
    // Points typed in any script: set as text, blanks kept.
    std::string latex = "{\\ttfamily\n";
    for (const std::string& line : lines) {
        std::string escaped = Prose(line);
        std::string kept;
        // LaTeX would merge a run of blanks and shift the columns, so each becomes '~', a blank of
        // fixed presence. This comes after Prose, which would otherwise print the '~' as a
        // character; Prose adds no blanks of its own.
        for (const char c : escaped)
            kept += c == ' ' ? std::string("~") : std::string(1, c);
        // Written out this is two backslashes, which end the line.
        latex += kept + "\\\\\n";
    }
    // The brace closes the group, so the monospace font does not reach the text that follows.
    return latex + "}\n\n";
}

}  // namespace

std::string WriteLatex(const Document& document)
{
    std::string latex = "\\documentclass[11pt,a4paper]{article}\n"
                        "\\usepackage[utf8]{inputenc}\n"
                        "\\usepackage[italian]{babel}\n"
                        "\\usepackage{amsmath}\n"
                        "\\usepackage{amssymb}\n"
                        "\\usepackage[margin=2.5cm]{geometry}\n"
                        "\\setlength{\\parindent}{0pt}\n"
                        "\\setlength{\\parskip}{0.8ex plus 0.4ex}\n"
                        "\\begin{document}\n"
                        "\\begin{center}\\Large\\bfseries " +
                        Prose(document.Title) + "\\end{center}\n";
    bool first = true;
    for (const Section& section : document.Sections) {
        // The first section stays under the title even when it asks for a new page.
        if (section.NewPage && !first)
            latex += "\n\\clearpage\n";
        first = false;
        latex += "\n\\section*{" + Prose(section.Heading) + "}\n";
        for (const Part& part : section.Parts) {
            if (!part.Heading.empty())
                latex += "\n\\subsection*{" + Prose(part.Heading) + "}\n";
            for (const Block& block : part.Blocks) {
                // The newline in front leaves a blank line in the source, which ends the paragraph
                // before.
                if (block.Kind == Block::Kind::Paragraph)
                    latex += "\n" + Rendered(block.Text) + "\n";
                else
                    latex += "\n" + LinesLatex(block.Lines);
            }
        }
    }
    return latex + "\n\\end{document}\n";
}

}  // namespace exercises
