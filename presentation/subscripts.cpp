/*
 * Writes a number in subscript digits by mapping each decimal digit through a table.
 */
#include "presentation/subscripts.h"

#include <array>
#include <string_view>

namespace presentation {

std::string Subscript(std::uint64_t n)
{
    // Views, not chars, because each subscript digit takes three bytes in UTF-8.
    static constexpr std::array<std::string_view, 10> Digits{"₀", "₁", "₂", "₃", "₄",
                                                             "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (const char digit : std::to_string(n))
        text += Digits[static_cast<std::size_t>(digit - '0')];
    return text;
}

}  // namespace presentation
