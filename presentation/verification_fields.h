#pragma once

// "Verifica": the captions and hints of the check of a student's answer,
// and a verdict as a list of fields, which the Verifica window, the command
// line's --verifica and the page show. The verdicts' sentences themselves
// come from the checks' catalogue (verification/catalogue.h).

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/outcome.h"
#include "presentation/field.h"
#include "verification/answer_verdict.h"
#include "verification/bench_checks.h"
#include "verification/permutation_check.h"

namespace presentation::verification_texts {

inline constexpr Label Task{
    "compito", "Compito",
    "Il compito: un'espressione nella notazione del banco, con cicli, nomi delle righe del "
    "banco, potenze e commutatori"};
inline constexpr Label Answer{"risposta", "Risposta",
                              "La tua risposta: cicli, anche non disgiunti, come (1 2 3)(4 5)"};
inline constexpr Label Trace{
    "passaggi", "Passaggi",
    "Facoltativi: i tuoi passaggi, un elemento per riga, seguito dal suo valore dopo ogni "
    "fattore del compito nell'ordine in cui agiscono: 1 2 2 3, o 1 → 2 → 2 → 3"};
inline constexpr Label Kind{
    "tipo", "Che cosa si verifica",
    "La permutazione del compito, oppure il suo ordine, la sua parità o il suo tipo ciclico"};
inline constexpr Label Outcome{"esito", "Esito", "Se la risposta è giusta, e che cosa non va"};
inline constexpr Label Diagnosis{"diagnosi", "Diagnosi", "L'errore tipico che spiega la risposta sbagliata"};
inline constexpr Label FirstWrong{
    "elemento", "Primo elemento sbagliato",
    "Il primo elemento, in ordine naturale, che la risposta manda altrove: dove lo "
    "manda la risposta e dove il compito"};
inline constexpr Label Way{
    "passaggi_elemento", "Percorso nel compito",
    "Lo stesso elemento attraverso i fattori del compito, come una riga dei passaggi della "
    "finestra principale"};
inline constexpr Label Steps{"passi", "Controllo dei passaggi",
                             "Ogni riga dei tuoi passaggi: giusta, o il primo passo sbagliato e il fattore"};
inline constexpr Label Check{"verifica", "Verifica", "Verifica la risposta"};

std::span<const Label* const> Labels();

// A verdict's panel: Esito, then Diagnosi, Primo elemento sbagliato,
// Percorso nel compito and Controllo dei passaggi, those only when they
// have text; and the practice's, the same but the steps.
const Panel& VerdictPanel();
const Panel& PracticeVerdictPanel();

// A fault of a check: its message and where it lies, in the text of the
// task's field at fault (a line of the steps for a fault in them).
std::string PermutationFaultText(const verification::PermutationTask& task, const base::Fault& fault);

// Esito, then Diagnosi, Primo elemento sbagliato and Percorso nel compito
// when the answer is wrong, then Controllo dei passaggi when steps were
// given (one line each); or one field Esito holding the fault and where it
// lies, in the text of the field at fault.
FieldList PermutationVerdictFields(const verification::PermutationTask& task,
                                   const base::Outcome<verification::PermutationVerdict>& verdict);

// The texts a check was given, each by its field's key ("compito",
// "risposta", "x", ...), to place a fault in.
using CheckInputs = std::vector<std::pair<std::string_view, std::string_view>>;

// Esito, and Diagnosi when wrong; or Esito holding the fault, placed in
// the input whose key is the fault's field.
FieldList AnswerVerdictFields(const base::Outcome<verification::AnswerVerdict>& verdict,
                              const CheckInputs& inputs);

// A bench file's checks, as --banco's heading.
inline constexpr Label ChecksSection{"verifiche", "Verifiche",
                                     "Le risposte da verificare del banco, ciascuna con il suo esito"};

// The line a bench file's check is listed under: "a^-1 b a: (1 3 4)(2 5)",
// "ordine di a: 4", "σ con σ x σ⁻¹ = y, x = a, y = b: (1 2)",
// "x^2 = (1 2 3): (1 3 2)".
std::string CheckLine(const workbench::BenchCheck& check);

// A bench file's check's verdict: PermutationVerdictFields or
// AnswerVerdictFields, as its kind asks.
FieldList CheckVerdictFields(const workbench::BenchCheck& check, const verification::CheckVerdict& verdict);

}  // namespace presentation::verification_texts
