#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "analysis/element.h"

namespace analysis {

// The steps of one element as they are accumulated: a length-prefixed text
// of at most 255 characters (bytes). Whatever would pass the capacity is cut.
// A UTF-8 character that the cut would split is left out whole, so that a
// window never shows the broken piece as a replacement character.
class StepsText {
public:
    static constexpr int Capacity = 255;

    void Append(std::string_view text)
    {
        const std::size_t room = Kept - length_;
        if (text.size() > room)
            text = text.substr(0, room);
        std::memcpy(chars_ + length_, text.data(), text.size());
        length_ = static_cast<std::uint16_t>(length_ + text.size());
    }

    // The two appends of every pair, without a branch on the length: the
    // whole storage of the element, or three blanks, is copied into the
    // slack behind the text, and the length then grows by what counts.
    void AppendElement(const TElement& element)
    {
        std::memcpy(chars_ + length_, element.Chars, TElement::Capacity);
        Grow(element.Length);
    }

    void AppendBlanks(int count)  // 1 to 3
    {
        std::memcpy(chars_ + length_, "   ", 3);
        Grow(count);
    }

    // The text cut at the capacity. When the byte right after the cut is a
    // UTF-8 continuation byte (0x80 to 0xBF), the cut moves back to just
    // before the lead byte (0xC0 to 0xFF) of its sequence, at most three
    // bytes back; with no such lead byte there, the cut stays. ASCII text is
    // cut at the capacity exactly.
    std::string_view Text() const { return {chars_, length_ <= Capacity ? length_ : WholeCharactersCut()}; }

private:
    // One byte past the capacity is kept: the byte right after the cut,
    // which tells whether the cut splits a character. Once it is written,
    // later appends go behind it and leave it as it is.
    static constexpr int Kept = Capacity + 1;

    static bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

    std::size_t WholeCharactersCut() const
    {
        const auto byte = [this](int at) { return static_cast<unsigned char>(chars_[at]); };
        if (!IsContinuation(byte(Capacity)))
            return Capacity;
        for (int at = Capacity - 1; at >= Capacity - 3; --at) {
            if (byte(at) >= 0xC0)
                return static_cast<std::size_t>(at);
            if (!IsContinuation(byte(at)))
                break;  // an ASCII byte: the sequence has no lead byte to keep whole
        }
        return Capacity;
    }

    void Grow(int count) { length_ = static_cast<std::uint16_t>(std::min(Kept, length_ + count)); }

    std::uint16_t length_ = 0;
    char chars_[Kept + TElement::Capacity];  // the text, then slack
};

}  // namespace analysis
