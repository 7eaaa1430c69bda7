/*
 * Maps kinds to their written names and back, and parses comma-separated lists of those names. The
 * enum's value is the index into both Names and AllKinds, so the three must keep the same order.
 * ReadKinds looks each name up through KindNamed and reports failures with the byte where they
 * occur.
 */
#include "exercises/kinds.h"

#include <algorithm>
#include <string>

#include "exercises/options.h"

namespace exercises {

namespace {

// The size comes from AllKinds: an extra name fails to compile, but a missing one would leave an
// empty name at the end.
constexpr std::array<std::string_view, AllKinds.size()> Names = {
    "prodotto",   "inversa",   "potenza", "ordine",      "parita",        "tipo_ciclico", "coniugato",
    "coniugante", "equazione", "radice",  "commutatore", "ordine_gruppo", "appartenenza", "conta_ordine",
};

std::string KnownNames()
{
    std::string text;
    for (const std::string_view name : Names) {
        if (!text.empty())
            text += ", ";
        text += name;
    }
    return text;
}

}  // namespace

std::string_view KindName(Kind kind)
{
    return Names[static_cast<std::size_t>(kind)];
}

std::optional<Kind> KindNamed(std::string_view name)
{
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name)
            return AllKinds[i];
    return std::nullopt;
}

base::Outcome<std::vector<Kind>> ReadKinds(std::string_view list)
{
    std::vector<Kind> kinds;
    std::size_t start = 0;
    for (;;) {
        // Without a further comma find gives npos, the largest value, so min ends the name at the
        // end of the list.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string_view name = list.substr(start, comma - start);
        std::size_t position = start;
        const std::size_t first = name.find_first_not_of(" \t");
        if (first == std::string_view::npos) {
            // A list of only blanks and commas gets the names to choose from; a gap beside a real
            // name, as after the comma in "prodotto,", gets the second message.
            return base::Fault{list.find_first_not_of(" \t,") == std::string_view::npos
                                   ? "Nessun tipo di esercizio: i tipi sono " + KnownNames()
                                   : "Manca un tipo di esercizio tra due virgole",
                               std::string(OptionField::Kinds), position};
        }
        name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
        // In "prodotto, inversa" the second name starts at byte 9 with a blank, so position
        // becomes 10, the first letter.
        position += first;
        const std::optional<Kind> kind = KindNamed(name);
        if (!kind) {
            return base::Fault{"Tipo di esercizio sconosciuto: " + std::string(name) + "; i tipi sono " +
                                   KnownNames(),
                               std::string(OptionField::Kinds), position};
        }
        // A repeat is dropped here, while CheckOptions refuses one.
        if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end())
            kinds.push_back(*kind);
        if (comma == list.size())
            return kinds;
        start = comma + 1;
    }
}

}  // namespace exercises
