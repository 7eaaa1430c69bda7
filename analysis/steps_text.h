#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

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

    std::string_view Text() const { return {chars_, length_}; }

private:
    std::uint8_t length_ = 0;
    char chars_[Capacity];
};
