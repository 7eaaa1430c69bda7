#pragma once

// "Dettagli della permutazione": its fields in the order the details window
// shows them, and the texts of an accepted product's details. The command
// line's --dettagli, its JSON and the page show the same fields.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "algebra/permutation_details.h"
#include "presentation/field.h"

namespace presentation::details {

// The exponents the details window and the page take; the command line
// takes any 64-bit one.
inline constexpr std::int64_t MinExponent = -999999999;
inline constexpr std::int64_t MaxExponent = 999999999;

inline constexpr Label Status{
    "stato", "Stato",
    "Lo stato dell'ultima analisi: se il testo è stato rifiutato, i dettagli restano "
    "quelli dell'ultimo testo accettato"};
inline constexpr Label Warnings{"avvisi", "Avviso",
                                "Che cosa il testo forse non dice come si crede: un elemento che sembra più "
                                "elementi, un grado che non si può applicare"};
inline constexpr Label Disjoint{
    "cicli_disgiunti", "Permutazione",
    "La permutazione in cicli disgiunti, come nella finestra principale: il ciclo più "
    "a destra agisce per primo"};
// Grado n: its hint names the largest degree.
const Label& Degree();
inline constexpr Label Canonical{
    "forma_canonica", "Forma canonica",
    "La forma dei libri di testo: ogni ciclo comincia dal suo elemento minore, i "
    "cicli sono ordinati per primo elemento e quelli di un solo elemento sono omessi"};
inline constexpr Label Inverse{
    "inversa", "Inversa", "La permutazione inversa: ogni ciclo percorso all'indietro, in forma canonica"};
inline constexpr Label Exponent{"esponente", "Esponente", "L'esponente della potenza, anche negativo"};
inline constexpr Label Power{"potenza", "Potenza",
                             "La permutazione elevata all'esponente scelto, in forma canonica"};
inline constexpr Label CycleType{
    "tipo_ciclico", "Tipo ciclico",
    "Le lunghezze dei cicli disgiunti, compresi quelli di un solo elemento, dalla "
    "maggiore alla minore"};
inline constexpr Label Moved{"elementi_mossi", "Elementi mossi", "Quanti elementi la permutazione sposta"};
inline constexpr Label Fixed{"elementi_fissi", "Elementi fissi",
                             "Gli elementi che la permutazione lascia al loro posto"};
inline constexpr Label Transpositions{
    "trasposizioni", "Trasposizioni",
    "La permutazione come prodotto di trasposizioni, da leggere da destra verso "
    "sinistra come il testo digitato, ciclo per ciclo della forma canonica"};
inline constexpr Label TranspositionCount{"numero_trasposizioni", "Numero di trasposizioni",
                                          "Quante trasposizioni compongono il prodotto qui sopra"};
inline constexpr Label TwoLine{"due_righe", "Notazione a due righe",
                               "Sopra gli elementi, sotto l'immagine di ciascuno, in colonne allineate"};
inline constexpr Label Inversions{"inversioni", "Inversioni",
                                  "Le coppie di colonne le cui immagini stanno nell'ordine opposto: la loro "
                                  "parità è la parità della permutazione"};
inline constexpr Label LeftToRight{
    "da_sinistra_a_destra", "Da sinistra a destra",
    "Gli stessi cicli composti da sinistra a destra, con il ciclo più a sinistra "
    "che agisce per primo, come fanno GAP e SymPy, in forma canonica"};
inline constexpr Label LeftToRightOrder{"ordine_da_sinistra_a_destra", "Ordine da sinistra a destra",
                                        "L'ordine della permutazione letta da sinistra a destra"};
inline constexpr Label Diagram{
    "diagramma", "Diagramma dei cicli",
    "Ogni ciclo disgiunto è un anello di elementi: una freccia va da ogni elemento "
    "alla sua immagine. Passando sopra un elemento lo si legge per intero"};

// What Grado n shows at 0: the text's elements alone.
inline constexpr std::string_view NoDegree = "solo gli elementi del testo";

// Every label above, in the window's order.
std::span<const Label* const> Labels();

// The fields from Forma canonica to Ordine da sinistra a destra, with
// Grado n first when degree is given (> 0 or asked for): what the details
// show of an accepted product, the power taken with exponent. The two-line
// notation is its two rows on two lines. O(points²) for the inversions.
FieldList ProductFields(const algebra::PermutationDetails& details, std::int64_t exponent,
                        std::optional<std::int32_t> degree = std::nullopt);

// The warnings, one per line; empty when there is none.
std::string WarningsText(const algebra::PermutationDetails& details);

// The warnings on one line, as the main window shows them below its
// fields: "Avviso: «1,2» è un solo elemento: ...; ..."; empty when there is
// none.
std::string WarningLine(const std::vector<std::string>& warnings);

}  // namespace presentation::details
