#pragma once

// A sheet as a Moodle question bank (Moodle XML), ready for the quiz's
// import.

#include <string>

#include "exercises/exercise.h"

namespace exercises {

// One <question> per exercise, in order, named "Esercizio i (tipo)", its
// working as the general feedback:
// - permutations: shortanswer, each accepted answer (Exercise::Accepted)
//   in the textbooks' form at 100%, the text saying that form is
//   expected; radice asks for one solution, or "nessuna" when there is
//   none;
// - ordine, ordine_gruppo, conta_ordine: numerical, tolerance 0;
// - parita: multichoice, "Pari" and "Dispari";
// - tipo_ciclico: shortanswer, "[3, 2, 1]" with or without blanks;
// - appartenenza: truefalse.
// Texts in HTML, escaped in well-formed XML.
std::string WriteMoodle(const Sheet& sheet);

}  // namespace exercises
