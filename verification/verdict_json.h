#pragma once

// The checks' verdicts as JSON objects, keys in a fixed order, for the
// command line, the page and the bench file. Apart from the checks, so
// that they build where nlohmann/json is missing. The texts are the
// student's bytes: dump with nlohmann::json::error_handler_t::replace.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/outcome.h"
#include "verification/bench_checks.h"
#include "verification/permutation_check.h"
#include "verification/verdict.h"

namespace verification {

// {"compito", "risposta", "esito", "note", "diagnosi", "messaggio",
//  "elemento", "immagine_data", "immagine_attesa", "passaggi_elemento",
//  "passi": [{"riga", "giusta", "passo", "fattore", "messaggio"}]}:
// "esito" "corretta", "corretta_ma" or "sbagliata"; "note" the notes'
// messages; "diagnosi" the diagnosis's code (CodeOf), null unless wrong;
// "elemento", its two images and "passaggi_elemento" (its steps line)
// null unless wrong; "passo" and "fattore" null for a right line, and
// "fattore" for a line with values in excess. For a fault:
// {"compito", "risposta", "errore"}, "errore" the message with its field
// and character ("Manca ... (compito, carattere 3)"; for a line of steps
// "(passaggi, riga 2, carattere 3)").
nlohmann::ordered_json PermutationVerdictJson(const PermutationTask& task,
                                              const base::Outcome<PermutationVerdict>& verdict);

// inputs first, in order (such as {"tipo", "ordine"}, {"compito", ...},
// {"risposta", ...}), then {"esito", "note", "diagnosi", "messaggio"}, or
// "errore" for a fault, placed in the text of the input whose key is the
// fault's field.
nlohmann::ordered_json
AnswerVerdictJson(std::initializer_list<std::pair<std::string, nlohmann::ordered_json>> inputs,
                  const base::Outcome<AnswerVerdict>& verdict);

// A bench file's check and its verdict: a permutation's object as above,
// or the check's fields as the file writes them ("tipo" first) and the
// answer's verdict.
nlohmann::ordered_json CheckVerdictJson(const workbench::BenchCheck& check, const CheckVerdict& verdict);

}  // namespace verification
