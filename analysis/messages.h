#pragma once

#include <array>
#include <string_view>

namespace analysis {

// Every text the analysis writes to the status, each with when it is given.
// A run writes NoError first and, when it refuses the text, exactly one of
// the refusals after it: the reader's six in reading order, then the cycle
// check's, then the count of distinct elements.
namespace Messages {

// At the start of every run; it stays when the text is accepted.
inline constexpr std::string_view NoError = "Nessun errore";

// The reader met an element or ")" outside a group.
inline constexpr std::string_view MissingOpening = "Manca una parentesi aperta";
// The reader met the "(" of a 31st group.
inline constexpr std::string_view TooManyGroups = "Troppe permutazioni";
// The reader met a 31st element in one group, whatever its length.
inline constexpr std::string_view TooManyElements = "Una o piu' permutazioni contiene troppi elementi";
// The reader met an element of more than 30 characters.
inline constexpr std::string_view ElementTooLong = "Gli elementi sono troppo lunghi";
// The text ended inside a group.
inline constexpr std::string_view MissingClosing = "Manca una parentesi chiusa";
// The reader met "(" inside a group.
inline constexpr std::string_view NestedGroup = "Esiste una parentesi nidificata";
// The text reads cleanly, but a group repeats an element with two different
// successors, as (1 2 1) does.
inline constexpr std::string_view InconsistentGroup = "Una delle permutazioni e' scorretta";
// Every group is a cycle, but the product names more than 30 distinct
// elements.
inline constexpr std::string_view TooManyDistinct = "Troppi elementi distinti";

// The refusals, in the order in which a run can meet them.
inline constexpr std::array<std::string_view, 8> Refusals = {
    MissingOpening, TooManyGroups, TooManyElements,   ElementTooLong,
    MissingClosing, NestedGroup,   InconsistentGroup, TooManyDistinct,
};

}  // namespace Messages

}  // namespace analysis
