#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace analysis {

// One element of a permutation: a length-prefixed text of at most 30
// characters (bytes). Storing a longer value keeps its first 30 characters.
//
// The positions behind the value are always zero, so two elements can be
// compared as four machine words: equal words mean equal lengths and equal
// characters, byte by byte and case-sensitive.
//
// A default-initialised element is left unwritten, like an int, so that
// the tables of a run cost nothing until a slot is filled; TElement() and
// TElement{} are the empty element.
struct TElement {
    static constexpr int Capacity = 30;
    static constexpr std::size_t ShortElement = 4;

    std::uint8_t Length;
    char Chars[Capacity];
    std::uint8_t Unused;  // rounds the element up to four machine words

    TElement() = default;

    // Explicit, as the other two below: storing cuts a value to 30
    // characters, which no conversion should do unseen.
    explicit TElement(std::string_view value) { Assign(value); }

    // The storing rule: every value reaches a TElement through here. Storing
    // in place, into a table's slot, spares copying a freshly written
    // element, which the processor could only read back after a stall.
    void Assign(std::string_view value)
    {
        if (value.size() > Capacity)
            value = value.substr(0, Capacity);
        *this = TElement();
        Length = static_cast<std::uint8_t>(value.size());
        // Most elements are a character or two: copied byte by byte, they
        // spare a library call that would cost more than the copy.
        if (value.size() <= ShortElement) {
            for (std::size_t i = 0; i < value.size(); ++i)
                Chars[i] = value[i];
        } else {
            std::memcpy(Chars, value.data(), value.size());
        }
    }

    explicit TElement(const std::string& value) : TElement(std::string_view(value)) {}
    explicit TElement(const char* value) : TElement(std::string_view(value)) {}

    std::string_view Text() const { return {Chars, Length}; }
};

static_assert(sizeof(TElement) == 32);

// One of the four machine words an element is stored in. memcpy of a fixed
// size compiles to a plain load; no library call.
inline std::uint64_t ElementWord(const TElement& element, int index)
{
    std::uint64_t word;
    std::memcpy(&word, reinterpret_cast<const char*>(&element) + 8 * index, sizeof word);
    return word;
}

inline bool operator==(const TElement& a, const TElement& b)
{
    // The first word holds the length and the first seven characters, and
    // decides most comparisons of unequal elements on its own.
    if (ElementWord(a, 0) != ElementWord(b, 0))
        return false;
    return ((ElementWord(a, 1) ^ ElementWord(b, 1)) | (ElementWord(a, 2) ^ ElementWord(b, 2)) |
            (ElementWord(a, 3) ^ ElementWord(b, 3))) == 0;
}

}  // namespace analysis
