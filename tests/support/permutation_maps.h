#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tests/support/random_products.h"

// Permutations written as cycles, read back as maps from each element to
// its image, for the checks of the property tests and the fuzzer.

// "(a b) (c) " or "(a b)(c d)" -> {{a, b}, {c}}: the cycles as written.
// Elements hold no blank and no parenthesis. Nothing when an element stands
// outside a cycle or the text ends inside one.
std::optional<std::vector<TGroup>> CyclesOf(std::string_view text);

// The permutation the disjoint cycles stand for.
TElementMap MapOf(const std::vector<TGroup>& cycles);

// first after second: second acts first. Nothing when first does not map
// an image of second.
std::optional<TElementMap> After(const TElementMap& first, const TElementMap& second);
