#pragma once

// What `ciclomastro-cli --tipi-ciclici N` writes: the table of the cycle
// types of S_n (or A_n) as JSON or as readable text.

#include <string>

#include "groups/cycle_types.h"

namespace cli {

// One JSON object and a newline: {"n": n, "righe": [{"tipo": [4, 1, 1],
// "numero": "90", "ordine": 4, "parita": "Dispari"}, ...], "per_ordine":
// {"1": "1", ...}}, the counts as decimal strings (they pass 2^53), the
// orders from the least.
std::string CycleTypesJson(const groups::CycleTypeTable& table);

// A heading with the group and its number of elements, the table of the
// types in aligned columns, then the number of elements of each order.
std::string CycleTypesText(const groups::CycleTypeTable& table, bool onlyAlternating);

}  // namespace cli
