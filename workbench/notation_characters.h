#pragma once

// The characters of the bench's notation beyond ASCII: UTF-8 decoded one
// character at a time, the letters a name may hold, the superscripts that
// write a power (α⁻¹, σ²) and the look-alikes of operators, each with the
// ASCII form to type instead. Plain C++, no state.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace workbench {

struct DecodedCharacter {
    char32_t CodePoint = 0;
    std::uint32_t Length = 0;  // its bytes, 1 to 4
};

// The character whose first byte is text[at] (at < text.size()); nothing
// when the bytes there are not UTF-8: a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate or a value past
// U+10FFFF. O(1).
std::optional<DecodedCharacter> DecodeCharacter(std::string_view text, std::size_t at);

// True for a letter a name may start with or hold: ASCII letters, and the
// letters (Unicode's categories L*) of Latin-1, Latin Extended A to E, IPA,
// Greek, Greek Extended, Cyrillic and Cyrillic Supplement. O(log ranges).
bool IsNameLetter(char32_t c);

// The digit a superscript digit writes (⁰ ¹ ² ³ ⁴ ⁵ ⁶ ⁷ ⁸ ⁹), else nothing.
std::optional<int> SuperscriptDigit(char32_t c);

// ⁻, the superscript minus of a negative superscript exponent.
inline constexpr char32_t SuperscriptMinus = U'\u207B';

// True for a superscript digit or ⁻.
bool IsSuperscript(char32_t c);

// For a character that looks like an operator of the notation and is not
// one (× ∘ ⋅ − – ′ ...): the Italian sentence that says what to type
// instead, to follow "Carattere «c» non ammesso: "; empty for any other.
std::string_view LookAlikeHint(char32_t c);

// True when c may be quoted in a message as it is: not a control, blank
// or invisible character.
bool IsQuotable(char32_t c);

}  // namespace workbench
