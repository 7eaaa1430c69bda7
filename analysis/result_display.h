#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/cycle_tables.h"
#include "analysis/result_view.h"

namespace analysis {

// What the display step computes besides the texts it writes.
struct ResultSummary {
    bool EvenParity;     // true when the number of even-length cycles is even
    std::int32_t Order;  // the least common multiple of the cycle lengths
};

// Writes the disjoint-cycle text of list ("(a b c) (d) ", see
// DisjointCyclesText), its parity ("Pari"/"Dispari") and its order to the
// view, in that order, and gives the parity and the order. Every cycle of
// list holds at least one element.
ResultSummary ShowResults(ResultView& view, const TCycleList& list);

// The parity as the main window writes it: "Pari" or "Dispari".
constexpr std::string_view ParityText(bool even)
{
    return even ? "Pari" : "Dispari";
}

// std::gcd and std::lcm, for a and b of at least 1. The lengths add up to
// at most 30, so the largest order is 4620 and 32-bit arithmetic never
// overflows.
std::int32_t Gcd(std::int32_t a, std::int32_t b);
std::int32_t Lcm(std::int32_t a, std::int32_t b);

}  // namespace analysis
