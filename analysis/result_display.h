#pragma once

#include <cstdint>
#include <string>

#include "analysis/cycle_tables.h"

// Writes the disjoint-cycle text, the parity ("Pari"/"Dispari") and the
// order (lcm of the cycle lengths) of list, in that order.
void ShowResults(const TCycleList& list);

// "(a b c)" for a cycle of at least one element; inverts EvenParity when the
// cycle's length is even.
std::string CycleText(const TCycle& cycle);

// For a and b of at least 1. The lengths add up to at most 30, so the
// largest order is 4620 and 32-bit arithmetic never overflows.
std::int32_t Gcd(std::int32_t a, std::int32_t b);
std::int32_t Lcm(std::int32_t a, std::int32_t b);
