#pragma once

// A whole bench answered, as `ciclomastro-cli --banco` writes it and the
// page's `banco()` gives it: one JSON object, or readable text made of the
// same fields the bench window shows.

#include <nlohmann/json.hpp>

#include <string>

#include "verification/bench_checks.h"
#include "workbench/bench.h"
#include "workbench/bench_group.h"

namespace presentation {

// One JSON object and a newline:
//   {"permutazioni": [{"nome", "definizione", "forma_canonica", "ordine", "parita", "tipo_ciclico"}
//                     or {"nome", "definizione", "errore"}],
//    "espressioni": [{"testo", "forma_canonica", ...} or {"testo", "errore"}],
//    "coniugio": [{"x", "y", "coniugate", "coniugante", "classe", "centralizzante"} or {"x", "y", "errore"}],
//    "equazioni": [{"tipo", "p", "r", "q", "k", "soluzione", "motivo"} or {"tipo", "p", "r", "q", "k",
//    "errore"}],
//    "gruppo": the group the rows generate (BenchGroupJson), when there is a row}
// "tipo_ciclico" an array of cycle lengths; "coniugante", "soluzione" and
// "motivo" null when there is none; "p" and "r" null for "xk=q", "k" null
// for "pxr=q"; "errore" the message, the field and the character it lies
// at; then "verifiche", one verdict per check (CheckVerdictJson), when the
// bench has checks. results = EvaluateBench(bench), checks =
// verification::CheckBench(bench, results). Bytes that are not UTF-8 are
// written as U+FFFD.
std::string BenchJson(const workbench::Bench& bench, const workbench::BenchResults& results,
                      const std::vector<verification::CheckVerdict>& checks);

// {"generatori": [names], "ordine": "720", "catena": [6, 5, ...],
// "base": [points], "orbite": [[points], ...], "transitivo": true,
// "riconoscimento": "simmetrico" | "alternante" | null, "appartenenza":
// [true | false | null (a refused expression), one per expression],
// "elementi": [canonical texts, "()" first]}, keys in that order;
// "elementi" only when the group has at most MaxListedGroupOrder elements.
nlohmann::ordered_json BenchGroupJson(const workbench::BenchGroup& group);

// The same as readable text: the reading and the points first, then one
// block per section with a heading, each entry on a line of its own and its
// fields indented below it ("  Caption: text"), and last the group the rows
// generate when there is a row, and the checks when there are. No blank
// line but one between blocks.
std::string BenchText(const workbench::Bench& bench, const workbench::BenchResults& results,
                      const std::vector<verification::CheckVerdict>& checks);

}  // namespace presentation
