// Writes a man page's scdoc source: the page's own text with the version
// filled in and the Italian guide put in place of its "{{GUIDA}}" line, so
// that the guide's text lives only in docs/guida.md.
//
// Usage: man_page_source PAGE.scd GUIDE.md VERSION OUTPUT.scd
//
// The guide is Markdown of a plain kind: "#" title, "##" sections,
// paragraphs, "-" lists with continuation lines indented by two blanks,
// fenced code blocks. scdoc reads all of that alike, but for the title,
// which the page replaces with its own section, and for inline code,
// emphasis and escapes, which are put in scdoc's terms here.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// A line of running text: scdoc's markup characters escaped, Markdown's
// inline code marks dropped.
std::string TextLine(const std::string& line)
{
    std::string out;
    for (const char c : line) {
        if (c == '`')
            continue;
        if (c == '\\' || c == '*' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

std::string GuideAsScdoc(std::istream& guide)
{
    std::string out;
    std::string line;
    bool literal = false;
    bool titleSeen = false;
    bool skipBlank = false;
    while (std::getline(guide, line)) {
        if (!titleSeen && line.starts_with("# ")) {
            titleSeen = true;
            skipBlank = true;  // the page's own heading stands in its place
            continue;
        }
        if (skipBlank && line.empty())
            continue;
        skipBlank = false;
        if (line.starts_with("```")) {
            literal = !literal;
            out += "```\n";
        } else if (literal || line.starts_with("## ")) {
            out += line + "\n";
        } else {
            out += TextLine(line) + "\n";
        }
    }
    return out;
}

void Replace(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::cerr << "usage: man_page_source PAGE.scd GUIDE.md VERSION OUTPUT.scd\n";
        return 2;
    }
    std::ifstream page(argv[1]);
    std::ifstream guide(argv[2]);
    if (!page || !guide) {
        std::cerr << "man_page_source: cannot read " << (page ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    std::ostringstream text;
    text << page.rdbuf();
    std::string source = text.str();
    Replace(source, "@VERSION@", argv[3]);
    Replace(source, "{{GUIDA}}\n", GuideAsScdoc(guide));

    std::ofstream output(argv[4]);
    output << source;
    return output ? 0 : 1;
}
