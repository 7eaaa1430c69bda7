#pragma once

// The permutation analysis: its one entry, what it hands back, and the
// result view it talks through.

#include <cstdint>
#include <optional>

#include "analysis/cycle_tables.h"
#include "analysis/result_view.h"

namespace analysis {

// An accepted product: the groups as typed and the same product as
// disjoint cycles, in the order the analysis shows them.
struct Product {
    TCycleList Source;    // the groups in reading order, each as typed
    TCycleList Disjoint;  // the disjoint cycles, as shown
    bool EvenParity;      // true for "Pari"
    std::int32_t Order;   // the least common multiple of the cycle lengths

    // Leaves the tables' slots unwritten: a run fills what it uses, and
    // clearing 60 KB on every keystroke would cost more than small runs.
    Product() : EvenParity(true), Order(1) {}
};

// Reads the input through view, analyses it from scratch and writes either
// one refusal message to the status, or "Nessun errore" with the steps
// lines and the three results. Gives the product when the text is
// accepted, nothing when it is refused. Keeps no state between calls, so
// any number of runs may go on at once, each with its own view.
std::optional<Product> RunAnalysis(ResultView& view);

}  // namespace analysis
