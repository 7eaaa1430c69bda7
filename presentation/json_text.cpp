/*
 * Appends JSON strings and integers to the end of a string. AppendJsonString takes one of three
 * paths: plain text is copied whole, ASCII that needs escapes is written byte by byte, and text
 * with a byte beyond ASCII goes to nlohmann/json. Both integer overloads share AppendInteger.
 */
#include "presentation/json_text.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace presentation {

namespace {

// ASCII that a JSON string holds as it is: no control character, quote or
// backslash.
bool IsPlain(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

template <typename Integer> void AppendInteger(std::string& out, Integer value)
{
    // The longest 64-bit values, -9223372036854775808 and 18446744073709551615, take 20 characters
    // each, so to_chars has room and its error code is not read.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text)
{
    std::size_t plain = 0;
    while (plain < text.size() && IsPlain(static_cast<unsigned char>(text[plain])))
        ++plain;
    if (plain == text.size()) {  // the common case: copied whole
        out.push_back('"');
        out.append(text);
        out.push_back('"');
        return;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::size_t i = 0;
    // One byte beyond ASCII sends the whole text to the library, so this is settled before
    // anything is appended.
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80)
            break;
    }
    // dump writes the enclosing quotes itself, so none are added on this path.
    if (i < text.size()) {
        // Beyond ASCII, nlohmann/json itself decides what is valid UTF-8
        // and how an invalid sequence is replaced.
        out +=
            nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsPlain(byte)) {
            out.push_back(c);
            continue;
        }
        // Only a quote, a backslash or a byte below 0x20 gets here; each case adds what follows
        // the backslash.
        out.push_back('\\');
        switch (c) {
        case '"':
            out.push_back('"');
            break;
        case '\\':
            out.push_back('\\');
            break;
        case '\b':
            out.push_back('b');
            break;
        case '\t':
            out.push_back('t');
            break;
        case '\n':
            out.push_back('n');
            break;
        case '\f':
            out.push_back('f');
            break;
        case '\r':
            out.push_back('r');
            break;
        default:
            // Two digits after u00 are enough below 0x20: 0x1f gives 1, then f.
            out.append("u00");
            out.push_back(Hex[byte >> 4]);
            out.push_back(Hex[byte & 0xF]);
        }
    }
    out.push_back('"');
}

void AppendJsonInteger(std::string& out, std::int64_t value)
{
    AppendInteger(out, value);
}

void AppendJsonInteger(std::string& out, std::uint64_t value)
{
    AppendInteger(out, value);
}

}  // namespace presentation
