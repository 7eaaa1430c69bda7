#pragma once

// The program's windows besides the main one: their titles, the entries
// that open them, and what those entries say.

#include "presentation/field.h"

namespace presentation::windows {

inline constexpr Label Details{"dettagli", "Dettagli della permutazione",
                               "Più di quello che mostra la finestra principale, e il disegno dei cicli"};
inline constexpr Label Bench{
    "banco", "Banco delle permutazioni",
    "Permutazioni con un nome, espressioni, coniugio, equazioni e il gruppo generato"};
inline constexpr Label Guide{"guida", "Guida", "La guida di Ciclomastro"};
inline constexpr Label Verification{"verifica", "Verifica",
                                    "La tua risposta a un compito: se è giusta, e se no quale errore e dove"};
inline constexpr Label Practice{"esercitati", "Esercitati",
                                "Esercizi sempre nuovi, ciascuno verificato, con lo svolgimento a richiesta"};

inline constexpr const Label* All[] = {&Details, &Bench, &Guide, &Verification, &Practice};

}  // namespace presentation::windows
