/*
 * Writes a document as plain text, walking its sections, parts and blocks in order and appending
 * to one string. Titles and section headings are underlined to their width in characters, not
 * bytes.
 */
#include "exercises/document.h"

namespace exercises {

namespace {

// The characters of a UTF-8 text: its bytes less the continuation bytes.
std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx: "Sì" has three bytes, of which the last is
    // skipped, so it counts 2.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string Underlined(const std::string& heading, char rule)
{
    return heading + "\n" + std::string(Characters(heading), rule) + "\n";
}

}  // namespace

std::string WriteText(const Document& document)
{
    std::string text = Underlined(document.Title, '=');
    for (const Section& section : document.Sections) {
        text += "\n" + Underlined(section.Heading, '-');
        for (const Part& part : section.Parts) {
            if (!part.Heading.empty())
                text += "\n" + part.Heading + "\n";
            for (const Block& block : part.Blocks) {
                if (block.Kind == Block::Kind::Paragraph) {
                    text += PlainText(block.Text) + "\n";
                    continue;
                }
                // Blocks other than paragraphs keep their own line breaks, each line indented by
                // four spaces.
                for (const std::string& line : block.Lines)
                    text += "    " + line + "\n";
            }
        }
    }
    return text;
}

}  // namespace exercises
