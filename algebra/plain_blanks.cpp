#include "algebra/plain_blanks.h"

#include <cstdint>

namespace algebra {

namespace {

// The code point of the well-formed two- or three-byte sequence at text[i],
// and its length; length 0 for anything else. Every character above comes
// in two or three bytes.
std::uint32_t Decode(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const auto continuation = [&](std::size_t at) { return at < text.size() && (byte(at) & 0xC0) == 0x80; };
    length = 0;
    if ((byte(i) & 0xE0) == 0xC0 && continuation(i + 1)) {
        length = 2;
        return (byte(i) & 0x1Fu) << 6 | (byte(i + 1) & 0x3Fu);
    }
    if ((byte(i) & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
        length = 3;
        return (byte(i) & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
    }
    return 0;
}

}  // namespace

BlankKind BlankKindOf(char32_t code)
{
    if (code == 0x00A0 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F ||
        code == 0x3000)
        return BlankKind::Blank;
    if (code == 0x200B || code == 0x2060 || code == 0xFEFF)
        return BlankKind::Dropped;
    return BlankKind::Kept;
}

std::string WithPlainBlanks(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A run of ASCII, nearly always the whole text, is copied in one go.
        std::size_t ascii = i;
        while (ascii < text.size() && static_cast<std::uint8_t>(text[ascii]) < 0x80)
            ++ascii;
        plain.append(text, i, ascii - i);
        i = ascii;
        if (i == text.size())
            break;
        std::size_t length = 0;
        const BlankKind kind = BlankKindOf(Decode(text, i, length));
        if (kind == BlankKind::Blank)
            plain.push_back(' ');
        if (kind != BlankKind::Kept) {
            i += length;
            continue;
        }
        plain.push_back(text[i]);
        ++i;
    }
    return plain;
}

}  // namespace algebra
