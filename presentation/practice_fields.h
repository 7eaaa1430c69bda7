#pragma once

// "Esercitati": the captions and hints of the practice window, and of the
// page's practice; a checked answer as fields, and an exercise's working
// as text.

#include <span>
#include <string>

#include "exercises/exercise.h"
#include "exercises/practice_check.h"
#include "presentation/field.h"

namespace presentation::practice {

inline constexpr Label Kinds{"tipi", "Tipi di esercizio",
                             "Quali tipi di esercizio proporre; nessuno spuntato: tutti"};
inline constexpr Label Level{"livello", "Livello",
                             "La difficoltà, da 1 a 3: quanti cicli, quanto lunghi, quali esponenti"};
inline constexpr Label Degree{"grado", "Grado n", "Gli esercizi sono nel gruppo simmetrico Sₙ, da S₃ a S₁₂"};
inline constexpr Label LeftToRight{
    "sinistra_destra", "Componi da sinistra a destra (come GAP e SymPy)",
    "Spento, in ogni prodotto il fattore più a destra agisce per primo; acceso, quello "
    "più a sinistra"};
inline constexpr Label Exercise{"esercizio", "Esercizio", "L'esercizio da svolgere"};
inline constexpr Label Answer{
    "risposta", "Risposta",
    "La tua risposta: una permutazione in cicli, un numero, Pari o Dispari, sì o no, una lista [3, 2, 1]"};
inline constexpr Label Check{"verifica", "Verifica", "Verifica la risposta"};
inline constexpr Label ShowWorking{"svolgimento", "Mostra lo svolgimento",
                                   "Mostra la risposta giusta e come si trova"};
inline constexpr Label Working{"svolgimento_testo", "Svolgimento", "La risposta giusta e come si trova"};
inline constexpr Label Next{"nuovo", "Nuovo esercizio", "Un altro esercizio dei tipi e del livello scelti"};
inline constexpr Label Score{"punteggio", "Risposte giuste",
                             "Quante risposte giuste in questa sessione, su quanti esercizi"};

inline constexpr const Label* All[] = {&Kinds, &Level,       &Degree,  &LeftToRight, &Exercise, &Answer,
                                       &Check, &ShowWorking, &Working, &Next,        &Score};

// The check of an answer as the Verifica window shows a check: Esito,
// Diagnosi and, for a permutation, the first wrong element and its way.
FieldList CheckFields(const exercises::PracticeCheck& check);

// "Esercizio 3", the exercise's text in plain Unicode.
std::string ExerciseText(const exercises::Exercise& exercise);

// The answer, then the working, in plain Unicode, one paragraph a line.
std::string WorkingText(const exercises::Exercise& exercise);

// "3 su 5".
std::string ScoreText(std::size_t right, std::size_t asked);

}  // namespace presentation::practice
