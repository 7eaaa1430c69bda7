/*
 * Decodes UTF-8 one character at a time and sorts the code points into letters, superscripts,
 * look-alikes of operators and characters fit to quote. DecodeCharacter is the entry: a caller
 * decodes at a byte offset, then passes the code point to the other functions and moves on by the
 * decoded length. The classifiers work on code points alone, through constant tables and fixed
 * ranges, so they share no changing state and may be called in whatever order. The letter table is
 * searched by halving and depends on its order; the look-alike table is scanned from end to end.
 */
#include "workbench/notation_characters.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace workbench {

namespace {

// Both ends are included. Letters must stay ascending by First and without overlaps, since
// IsNameLetter searches it by binary search.
struct Range {
    char32_t First;
    char32_t Last;
};

// Unicode 14's letters (categories Lu, Ll, Lt, Lm, Lo) in the blocks
// IsNameLetter names, adjacent runs merged; ASCII apart.
constexpr Range Letters[] = {
    {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
    {0x00F8, 0x02AF}, {0x0370, 0x0374}, {0x0376, 0x0377}, {0x037A, 0x037D}, {0x037F, 0x037F},
    {0x0386, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1}, {0x03A3, 0x03F5},
    {0x03F7, 0x0481}, {0x048A, 0x052F}, {0x1E00, 0x1F15}, {0x1F18, 0x1F1D}, {0x1F20, 0x1F45},
    {0x1F48, 0x1F4D}, {0x1F50, 0x1F57}, {0x1F59, 0x1F59}, {0x1F5B, 0x1F5B}, {0x1F5D, 0x1F5D},
    {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4}, {0x1FB6, 0x1FBC}, {0x1FBE, 0x1FBE}, {0x1FC2, 0x1FC4},
    {0x1FC6, 0x1FCC}, {0x1FD0, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FE0, 0x1FEC}, {0x1FF2, 0x1FF4},
    {0x1FF6, 0x1FFC}, {0x2C60, 0x2C7F}, {0xA722, 0xA788}, {0xA78B, 0xA7CA}, {0xA7D0, 0xA7D1},
    {0xA7D3, 0xA7D3}, {0xA7D5, 0xA7D9}, {0xA7F2, 0xA7FF}, {0xAB30, 0xAB5A}, {0xAB5C, 0xAB69},
};

// A hint is never empty: UnexpectedAtTerm takes an empty answer from LookAlikeHint to mean that
// the character is no look-alike.
constexpr std::string_view ProductHint = "per il prodotto scrivi * o metti i fattori uno accanto all'altro";
constexpr std::string_view MinusHint = "per un esponente negativo scrivi -, come in a^-1";
constexpr std::string_view PrimeHint =
    "un nome ha solo lettere, cifre e _: scrivi per esempio a_1 o a2 invece di a′";
constexpr std::string_view PowerHint =
    "per una potenza scrivi ^, come in a^2, o l'esponente in apice, come in a²";

struct LookAlike {
    char32_t Character;
    std::string_view Hint;
};

// The order is free, as the table is scanned. It holds ASCII's '.' and apostrophe too, but not '·'
// (U+00B7), which the parser accepts as a product sign.
constexpr LookAlike LookAlikes[] = {
    {U'.', ProductHint},      {U'\u00D7', ProductHint}, {U'\u2022', ProductHint}, {U'\u2217', ProductHint},
    {U'\u2218', ProductHint}, {U'\u2219', ProductHint}, {U'\u22C5', ProductHint}, {U'\u2A2F', ProductHint},
    {U'\u2010', MinusHint},   {U'\u2011', MinusHint},   {U'\u2012', MinusHint},   {U'\u2013', MinusHint},
    {U'\u2014', MinusHint},   {U'\u2212', MinusHint},   {U'\'', PrimeHint},       {U'\u2019', PrimeHint},
    {U'\u2032', PrimeHint},   {U'\u2033', PrimeHint},   {U'\u02C6', PowerHint},   {U'\uFF3E', PowerHint},
};

// Continuation bytes have 10 as their top bits, so they run from 0x80 to 0xBF.
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// The lead byte gives the length and the top bits, each further byte six more bits. For ², bytes
// C2 B2: C2 leaves 2, then (2 << 6) | 0x32 = 0xB2. text[at] is read unchecked, hence the caller's
// duty to keep at below the size.
std::optional<DecodedCharacter> DecodeCharacter(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return DecodedCharacter{lead, 1};
    std::uint32_t length = 0;
    char32_t value = 0;
    char32_t least = 0;  // below it the form is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        // A continuation byte in the lead's place, or 0xF8 to 0xFF.
        return std::nullopt;
    }
    // Tested before the loop, which then reads text[at + i] without a bounds check of its own.
    if (text.size() - at < length)
        return std::nullopt;
    for (std::uint32_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte))
            return std::nullopt;
        value = (value << 6) | (byte & 0x3F);
    }
    // The masks alone let through forms that UTF-8 forbids: C0 80 gives 0, below 0x80; ED A0 80
    // gives the surrogate 0xD800; a lead of F5 gives at least 0x140000.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return DecodedCharacter{value, length};
}

bool IsNameLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    // Finds the first range that starts after c, so that only the one before it can hold c. σ
    // (0x03C3) lands on 0x03F7 and is inside 0x03A3..0x03F5 before it; × (0x00D7) lands on 0x00D8
    // and is past the 0x00D6 that ends the range before. At the table's start there is no range
    // before, and c is no letter.
    const Range* after =
        std::upper_bound(std::begin(Letters), std::end(Letters), c,
                         [](char32_t value, const Range& range) { return value < range.First; });
    return after != std::begin(Letters) && c <= std::prev(after)->Last;
}

// ¹ ² ³ have Latin-1 code points, out of line with the rest; from ⁴ on the digit is the distance
// from U+2070, as U+2077 gives 7.
std::optional<int> SuperscriptDigit(char32_t c)
{
    switch (c) {
    case U'\u2070':
        return 0;
    case U'\u00B9':
        return 1;
    case U'\u00B2':
        return 2;
    case U'\u00B3':
        return 3;
    default:
        if (c >= U'\u2074' && c <= U'\u2079')
            return static_cast<int>(c - U'\u2070');
        return std::nullopt;
    }
}

bool IsSuperscript(char32_t c)
{
    return c == SuperscriptMinus || SuperscriptDigit(c).has_value();
}

std::string_view LookAlikeHint(char32_t c)
{
    for (const LookAlike& lookAlike : LookAlikes)
        if (lookAlike.Character == c)
            return lookAlike.Hint;
    return {};
}

bool IsQuotable(char32_t c)
{
    // Controls and the space, then DEL, the C1 controls and the no-break space, then the soft
    // hyphen.
    if (c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD)
        return false;
    // Quoted by itself, it would be drawn over the quotation mark before it.
    if (c >= 0x0300 && c <= 0x036F)  // a combining mark alone
        return false;
    // Typographic spaces, zero-width characters, line separators and the marks of writing
    // direction, which could reorder the message around them.
    if ((c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F))
        return false;
    return c != 0x3000 && c != 0xFEFF;
}

}  // namespace workbench
