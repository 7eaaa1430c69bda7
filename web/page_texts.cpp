// Writes the page's HTML from its template: every "{{catalogue:key:caption}}"
// and "{{catalogue:key:hint}}" becomes that label's text from the catalogues
// of presentation/, escaped for HTML, so that the page shows the captions
// and hints the windows show. Run by the build under node:
//   node page_texts.js index.html.in index.html
// An unknown placeholder fails the build, naming it.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "presentation/field.h"

namespace {

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "page_texts: TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string page = read.str();
    if (!in) {
        std::fprintf(stderr, "page_texts: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = page.find("{{", at);
        out.append(page, at, open == std::string::npos ? std::string::npos : open - at);
        if (open == std::string::npos)
            break;
        const std::size_t close = page.find("}}", open);
        const std::string_view placeholder(page.data() + open + 2, close - open - 2);
        const std::size_t first = placeholder.find(':');
        const std::size_t second = placeholder.rfind(':');
        const presentation::Label* label =
            first == second ? nullptr
                            : presentation::FindLabel(placeholder.substr(0, first),
                                                      placeholder.substr(first + 1, second - first - 1));
        const std::string_view part = placeholder.substr(second + 1);
        if (label == nullptr || (part != "caption" && part != "hint")) {
            std::fprintf(stderr, "page_texts: unknown text {{%.*s}}\n", static_cast<int>(placeholder.size()),
                         placeholder.data());
            return 1;
        }
        out += Escaped(part == "caption" ? label->Caption : label->Hint);
        at = close + 2;
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    return file ? 0 : 1;
}
