#pragma once

// Texts pasted from PDFs and web pages: their spaces made plain blanks.

#include <string>
#include <string_view>

namespace algebra {

// What becomes of one character: kept, turned into a blank (a Unicode space
// separator: U+00A0, U+2000 to U+200A, U+202F, U+205F, U+3000) or left out
// (the invisible U+200B, U+2060, U+FEFF).
enum class BlankKind { Kept, Blank, Dropped };
BlankKind BlankKindOf(char32_t character);

// text (UTF-8) with every character BlankKindOf turns into a blank so
// turned, where the analysis would take it for part of an element, and
// those it leaves out left out. Every other byte, invalid UTF-8 included,
// is kept as it is.
std::string WithPlainBlanks(std::string_view text);

}  // namespace algebra
