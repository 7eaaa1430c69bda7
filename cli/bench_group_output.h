#pragma once

// The group a bench's rows generate, as `ciclomastro-cli --banco` writes
// it: the "gruppo" object of the JSON report and a few lines of text.

#include <nlohmann/json.hpp>

#include <string>

#include "workbench/bench_group.h"

// {"generatori": [names], "ordine": "720", "catena": [6, 5, ...],
// "base": [points], "orbite": [[points], ...], "transitivo": true,
// "riconoscimento": "simmetrico" | "alternante" | null, "appartenenza":
// [true | false | null (a refused expression), one per expression],
// "elementi": [canonical texts, "()" first]}, keys in that order;
// "elementi" only when the group has at most MaxListedGroupOrder elements.
nlohmann::ordered_json BenchGroupJson(const TBenchGroup& group);

// The group in a few lines: its generators and order, the order's
// product, the orbits and whether it is transitive, its name when it has
// one, each expression's membership ("e1 ∈ G" / "e1 ∉ G", expressions
// numbered from 1, a refused one left out), and its elements when listed.
std::string BenchGroupText(const TBenchGroup& group);
