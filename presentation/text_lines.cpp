/*
 * Writes fields as indented text lines; the list overload calls the single-field one for each
 * field.
 */
#include "presentation/text_lines.h"

namespace presentation {

void AppendFieldLines(std::string& out, std::string_view caption, std::string_view text, int indent)
{
    out.append(static_cast<std::size_t>(indent), ' ');
    out += caption;
    out += ':';
    if (text.find('\n') == std::string_view::npos) {
        if (!text.empty()) {
            out += ' ';
            out += text;
        }
        out += '\n';
        return;
    }
    out += '\n';
    // A final newline adds no empty line: "a\n" leaves nothing after a, and the loop ends. An
    // empty line in the middle is kept, as its two extra blanks.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out.append(static_cast<std::size_t>(indent) + 2, ' ');
        out += text.substr(0, end);
        out += '\n';
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

void AppendFieldLines(std::string& out, const FieldList& list, int indent)
{
    for (const Field& field : list)
        AppendFieldLines(out, field.Caption, field.Text, indent);
}

}  // namespace presentation
