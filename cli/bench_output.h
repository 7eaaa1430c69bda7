#pragma once

// What `ciclomastro-cli --banco` writes: every result of a bench, as one
// JSON object or as Italian text.

#include <string>

#include "workbench/bench.h"

namespace cli {

// One JSON object and a newline:
//   {"permutazioni": [{"nome", "definizione", "forma_canonica", "ordine", "parita", "tipo_ciclico"}
//                     or {"nome", "definizione", "errore"}],
//    "espressioni": [{"testo", "forma_canonica", ...} or {"testo", "errore"}],
//    "coniugio": [{"x", "y", "coniugate", "coniugante", "classe", "centralizzante"} or {"x", "y", "errore"}],
//    "equazioni": [{"tipo", "p", "r", "q", "k", "soluzione", "motivo"} or {"tipo", "p", "r", "q", "k",
//    "errore"}],
//    "gruppo": the group the rows generate, as BenchGroupJson writes it, when there is a row}
// "tipo_ciclico" an array of cycle lengths; "coniugante", "soluzione" and
// "motivo" null when there is none; "p" and "r" null for "xk=q", "k" null
// for "pxr=q"; "errore" the message, the field and the character it lies
// at. results = EvaluateBench(bench).
std::string BenchJson(const workbench::Bench& bench, const workbench::BenchResults& results);

// The same as readable text: the reading and the points first, then one
// block per section, each entry on a line of its own and its results
// indented below it, and last the group the rows generate when there is
// a row.
std::string BenchText(const workbench::Bench& bench, const workbench::BenchResults& results);

}  // namespace cli
