#pragma once

// A sheet as JSON, for scripts and tests: {"seme", "opzioni",
// "esercizi": [{"numero", "tipo", "testo", "dati", "risposta",
// "svolgimento"}]}. In the target exercises_output, with nlohmann/json.

#include <string>

#include "exercises/exercise.h"

namespace exercises {

// "opzioni" holds "esercizi", "tipi" (the names of the kinds taken, every
// kind when none was chosen), "grado", "livello" and "convenzione"
// ("destra-sinistra" or "sinistra-destra"). Each exercise's "testo" is
// plain Unicode, "dati" its data in order, "risposta" a text, number,
// boolean or list as its kind has it, "svolgimento" the working's lines.
// Indented by two blanks, ending with a newline.
std::string WriteJson(const Sheet& sheet);

}  // namespace exercises
