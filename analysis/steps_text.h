#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "analysis/element.h"

// The steps of one element as they are accumulated: a length-prefixed text
// of at most 255 characters. Whatever would pass the capacity is cut.
class TStepsText {
public:
    static constexpr int Capacity = 255;

    void Append(std::string_view text)
    {
        const std::size_t room = Capacity - length_;
        if (text.size() > room)
            text = text.substr(0, room);
        std::memcpy(chars_ + length_, text.data(), text.size());
        length_ = static_cast<std::uint8_t>(length_ + text.size());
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

    std::string_view Text() const { return {chars_, length_}; }

private:
    void Grow(int count) { length_ = static_cast<std::uint8_t>(std::min(Capacity, length_ + count)); }

    std::uint8_t length_ = 0;
    char chars_[Capacity + TElement::Capacity];  // the text, then slack
};
