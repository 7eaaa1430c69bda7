#pragma once

// The kinds of exercise and their names, as the sheets, the JSON and the
// command line's --tipi write them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/outcome.h"

namespace exercises {

enum class Kind : std::uint8_t {
    Product,       // prodotto: a product of cycles as disjoint cycles
    Inverse,       // inversa
    Power,         // potenza
    Order,         // ordine
    Parity,        // parita
    CycleType,     // tipo_ciclico
    Conjugate,     // coniugato: σxσ⁻¹
    Conjugator,    // coniugante: σ with σxσ⁻¹ = y
    Equation,      // equazione: p·x·r = q
    Root,          // radice: every x with x^k = q
    Commutator,    // commutatore: a⁻¹b⁻¹ab
    GroupOrder,    // ordine_gruppo: |⟨g₁, g₂⟩|
    Membership,    // appartenenza: h ∈ ⟨g₁, g₂⟩
    CountOfOrder,  // conta_ordine: the elements of order k in Sₙ
};

// Every kind, in the order above: the sheet's order when no kinds are
// chosen.
inline constexpr std::array<Kind, 14> AllKinds = {
    Kind::Product,    Kind::Inverse,    Kind::Power,      Kind::Order,        Kind::Parity,
    Kind::CycleType,  Kind::Conjugate,  Kind::Conjugator, Kind::Equation,     Kind::Root,
    Kind::Commutator, Kind::GroupOrder, Kind::Membership, Kind::CountOfOrder,
};

// "prodotto", "inversa", ..., "conta_ordine".
std::string_view KindName(Kind kind);

// The kind of that name, exactly as KindName writes it; nothing otherwise.
std::optional<Kind> KindNamed(std::string_view name);

// A list of kinds separated by commas, "prodotto,inversa", blanks around a
// name ignored, each kind kept once in the order first named. A fault at
// the option --tipi (OptionField::Kinds) and the byte where the name
// starts for an unknown or empty name, and for a list with no name.
base::Outcome<std::vector<Kind>> ReadKinds(std::string_view list);

}  // namespace exercises
