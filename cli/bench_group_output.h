#pragma once

// The group a bench's rows generate, as `ciclomastro-cli --banco` writes
// it: the "gruppo" object of the JSON report and a few lines of text.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "workbench/bench_group.h"

namespace cli {

// {"generatori": [names], "ordine": "720", "catena": [6, 5, ...],
// "base": [points], "orbite": [[points], ...], "transitivo": true,
// "riconoscimento": "simmetrico" | "alternante" | null, "appartenenza":
// [true | false | null (a refused expression), one per expression],
// "elementi": [canonical texts, "()" first]}, keys in that order;
// "elementi" only when the group has at most MaxListedGroupOrder elements.
nlohmann::ordered_json BenchGroupJson(const workbench::BenchGroup& group);

// The group in a few lines: its generators and order, the order's
// product, the orbits and whether it is transitive, its name when it has
// one, each expression's membership ("a b ∈ G" / "a b ∉ G", with
// expressions the bench's texts; a refused one left out). The elements
// are left to the JSON report.
std::string BenchGroupText(const workbench::BenchGroup& group, const std::vector<std::string>& expressions);

}  // namespace cli
