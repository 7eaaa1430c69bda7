#pragma once

// What `ciclomastro-cli --tipi-ciclici N` writes: the table of the cycle
// types of S_n (or A_n) as JSON or as readable text.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "groups/cycle_types.h"
#include "presentation/field.h"

namespace presentation::cycle_types {

inline constexpr Label Section{
    "tipi_ciclici", "Tipi ciclici di Sₙ",
    "Ogni tipo ciclico del gruppo simmetrico Sₙ, quante permutazioni lo hanno, il loro "
    "ordine e la loro parità"};
// n: its hint names the degrees the table is made for.
const Label& Degree();
inline constexpr Label OnlyAlternating{"alterno", "solo Aₙ",
                                       "Solo i tipi delle permutazioni pari, quelli del gruppo alternante"};
inline constexpr Label Types{
    "righe", "Tipi ciclici",
    "Ogni tipo ciclico, quante permutazioni lo hanno, il loro ordine e la loro parità"};
inline constexpr Label PerOrder{"per_ordine", "Per ordine",
                                "Quanti elementi hanno ciascun ordine, e in tutto"};
// The table's columns, and the last line of the count per order.
inline constexpr Label Type{"tipo", "Tipo", "Le lunghezze dei cicli, dalla maggiore alla minore"};
inline constexpr Label Count{"numero", "Numero", "Quante permutazioni hanno questo tipo"};
inline constexpr Label Order{"ordine", "Ordine", "L'ordine delle permutazioni di questo tipo"};
inline constexpr Label Parity{"parita", "Parità", "La parità delle permutazioni di questo tipo"};
inline constexpr std::string_view InAll = "in tutto";

std::span<const Label* const> Labels();

// The table's rows as the window and the page show them: type, count,
// order and parity of each.
std::vector<std::array<std::string, 4>> RowTexts(const groups::CycleTypeTable& table);

// One JSON object and a newline: {"n": n, "righe": [{"tipo": [4, 1, 1],
// "numero": "90", "ordine": 4, "parita": "Dispari"}, ...], "per_ordine":
// {"1": "1", ...}}, the counts as decimal strings (they pass 2^53), the
// orders from the least.
std::string CycleTypesJson(const groups::CycleTypeTable& table);

// A heading with the group and its number of elements, the table of the
// types in aligned columns, then the number of elements of each order.
std::string CycleTypesText(const groups::CycleTypeTable& table, bool onlyAlternating);

}  // namespace presentation::cycle_types
