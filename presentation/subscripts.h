#pragma once

// Numbers as textbooks write them beside a group's letter: S₅, C₁₂, D₄.

#include <cstdint>
#include <string>

namespace presentation {

// n in Unicode subscript digits: "₁₂" for 12. O(digits).
std::string Subscript(std::uint64_t n);

}  // namespace presentation
