#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

// Random accepted products and an independent way to compose them, shared
// by the property tests: a product is a list of groups as typed, and the
// permutation it stands for a map from each element to its image.

using TGroup = std::vector<std::string>;
using TElementMap = std::map<std::string, std::string>;

// Digits, letters of both cases, 1 beside 01, a non-ASCII byte, a
// punctuation mark and a 30-character element.
const std::vector<std::string>& MixedNames();

// Up to 8 groups of up to 6 names each, every group a cycle of distinct
// names written out once to three times over: always an accepted text.
std::vector<TGroup> RandomProduct(std::mt19937& random, const std::vector<std::string>& names = MixedNames());

// "(1 2)(2 3)": the groups as the user would type them.
std::string TextOf(const std::vector<TGroup>& groups);

// The permutation of the groups on every element they name, the rightmost
// group acting first, or the leftmost with leftToRight.
TElementMap Compose(const std::vector<TGroup>& groups, bool leftToRight = false);
