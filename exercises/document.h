#pragma once

// A document the writers render: sections of parts, each part a heading
// and blocks of rich text. The sheets with their keys and one's own
// worked product are both written as one.

#include <string>
#include <vector>

#include "exercises/rich_text.h"

namespace exercises {

struct Part {
    std::string Heading;  // "Esercizio 3"; empty for none
    std::vector<Block> Blocks;
};

struct Section {
    std::string Heading;   // "Esercizi", "Soluzioni"
    bool NewPage = false;  // on pages of its own where the format has pages
    std::vector<Part> Parts;
};

struct Document {
    std::string Title;
    std::vector<Section> Sections;
};

// Markdown: "#" for the title, "##" for a section, "###" for a part,
// formulas in plain Unicode, cycles in code spans, lines in fenced blocks.
std::string WriteMarkdown(const Document& document);

// A complete LaTeX document for pdflatex with the packages of Debian's
// texlive-latex-base, texlive-latex-recommended and texlive-lang-italian:
// UTF-8 input, babel italian, formulas in math mode, lines of ASCII
// verbatim; a section with NewPage starts on a new page.
std::string WriteLatex(const Document& document);

// Plain text for the terminal: headings underlined, lines indented.
std::string WriteText(const Document& document);

}  // namespace exercises
