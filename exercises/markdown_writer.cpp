/*
 * Writes a Document as Markdown, with headings of level one for the title, two for sections and
 * three for parts that have a heading. Paragraphs pass through Rendered and blocks of lines go
 * into fenced code.
 */
#include "exercises/document.h"

namespace exercises {

namespace {

// Puts a backslash before characters Markdown could read as markup. Going byte by byte does not
// split accented letters or Greek, since UTF-8 has no ASCII bytes inside a longer character.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '`' || c == '*' || c == '_' || c == '[' || c == ']' || c == '<' || c == '>' ||
            c == '#' || c == '|')
            escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}

std::string Rendered(const RichText& text)
{
    std::string markdown;
    for (const Span& span : text.Spans()) {
        // Cycles go in a code span, where a backslash would be shown, so they are not escaped. A
        // formula falls in the other branch and appears in its plain form.
        if (span.Kind == Span::Kind::Cycles)
            markdown += "`" + span.Plain + "`";
        else
            markdown += Escaped(span.Plain);
    }
    return markdown;
}

}  // namespace

std::string WriteMarkdown(const Document& document)
{
    std::string markdown = "# " + Escaped(document.Title) + "\n";
    for (const Section& section : document.Sections) {
        markdown += "\n## " + Escaped(section.Heading) + "\n";
        for (const Part& part : section.Parts) {
            if (!part.Heading.empty())
                markdown += "\n### " + Escaped(part.Heading) + "\n";
            for (const Block& block : part.Blocks) {
                // The blank line keeps neighbouring paragraphs from being joined into one.
                markdown += "\n";
                if (block.Kind == Block::Kind::Paragraph) {
                    markdown += Rendered(block.Text) + "\n";
                    continue;
                }
                markdown += "```text\n";
                for (const std::string& line : block.Lines)
                    markdown += line + "\n";
                markdown += "```\n";
            }
        }
    }
    return markdown;
}

}  // namespace exercises
