#pragma once

// "Gruppo generato": the group the bench's ticked rows generate, as the
// bench window, `ciclomastro-cli --banco` and the page show it; its Cayley
// table with the elements named and the rule it is read by, and that table
// as CSV.

#include <span>
#include <string>
#include <vector>

#include "algebra/permutation.h"
#include "presentation/field.h"
#include "workbench/bench_group.h"

namespace presentation::group {

inline constexpr Label Section{"gruppo", "Gruppo generato",
                               "Il gruppo G generato dalle righe spuntate nella colonna Generatore"};
inline constexpr Label Generators{"generatori", "Generatori", "Le righe spuntate nella colonna Generatore"};
inline constexpr Label Order{"ordine_gruppo", "Ordine del gruppo",
                             "Quanti elementi ha il gruppo G generato, esatto"};
inline constexpr Label Explanation{"spiegazione", "Spiegazione",
                                   "I punti base b1, b2, ... e la lunghezza dell'orbita di ciascuno sotto lo "
                                   "stabilizzatore dei precedenti: il loro prodotto è l'ordine"};
inline constexpr Label Orbits{"orbite", "Orbite",
                              "Le orbite di G sui punti dei generatori e 1, ..., n, in ordine naturale"};
inline constexpr Label Recognition{"riconoscimento", "Riconoscimento",
                                   "Se G è tutto il gruppo simmetrico o alternante dei punti che muove"};
inline constexpr Label Name{"nome", "Nome",
                            "Il nome del gruppo nei libri di testo, quando G è banale, ciclico, di Klein, "
                            "abeliano, dei quaternioni, diedrale, simmetrico o alternante; solo per i gruppi "
                            "di cui si elencano gli elementi"};
inline constexpr Label Classes{"classi", "Classi di coniugio",
                               "Le classi di coniugio di G: un rappresentante, quanti elementi ha la classe, "
                               "il loro ordine e il loro tipo ciclico"};
inline constexpr Label Membership{"appartenenza", "Appartenenza",
                                  "Se il valore di ogni espressione sta in G"};
// Elementi: its hint names the most elements listed.
const Label& Elements();
inline constexpr Label Cayley{
    "tavola", "Tavola di Cayley",
    "Riga x, colonna y: il prodotto x · y nella lettura del banco, ogni elemento col "
    "suo nome"};
inline constexpr Label CopyCsv{"copia_csv", "Copia tavola CSV",
                               "Copia la tavola di Cayley negli appunti, come CSV, con la legenda dei nomi"};

std::span<const Label* const> Labels();

// "{1, 2, 3}, {4}, {5} (non transitivo)".
std::string OrbitsText(const workbench::BenchGroup& group);

// "gruppo simmetrico su {1, 2, 3}", "gruppo alternante su {a, b, c}", or ""
// when G is neither.
std::string RecognitionText(const workbench::BenchGroup& group);

// "D₄, diedrale di ordine 8", "C₂ × C₆, abeliano di ordine 12", "S₃,
// simmetrico su {1, 2, 3}"; "" when G has no such name or its elements are
// not listed.
std::string NameText(const workbench::BenchGroup& group);

// The group's panel, as the bench window and the page lay it out: Nome and
// Classi di coniugio only for a group whose elements are listed.
const Panel& AnswerPanel();

// Generatori, Ordine del gruppo, Spiegazione, Orbite, then Riconoscimento
// when G is a symmetric or alternating group, Nome when G has one (its
// elements listed), Appartenenza when there is an expression ("a b ∈ G,
// c ∉ G", a refused expression left out), Elementi: "e = ()", "a = (2 3)"
// and so on, one a line, each with its name in the Cayley table, or why
// they are not listed; with the elements, Classi di coniugio, one a line:
// "a = (2 3): 3 elementi, ordine 2, tipo ciclico [2, 1]". expressions are
// the bench's texts, one per membership.
FieldList GroupFields(const workbench::BenchGroup& group, const std::vector<std::string>& expressions);

// The Cayley table as it is shown: each element's name (e for the
// identity, then a, b, c, d, f, ..., z, a1, b1, ...), the legend that gives each
// name's canonical form, the rule it is read by, and each entry by name.
struct CayleyView {
    std::vector<std::string> Names;
    std::vector<std::string> Forms;  // the canonical form of each name
    std::string Rule;                // "riga · colonna, letto da destra a sinistra"
    std::vector<std::vector<std::string>> Entries;
};

// Nothing when the group's elements are not listed.
std::optional<CayleyView> CayleyOf(const workbench::BenchGroup& group, algebra::Permutation::Reading reading);

// The rule, then the table as aligned plain text: a header of the names,
// then each row's name and its entries.
std::string CayleyText(const CayleyView& view);

// The table as CSV (RFC 4180, CRLF): a line with the rule, then the header
// ",e,a,b,..." and one line per row, then a blank line and the legend,
// "nome,forma canonica" and one line per element.
std::string CayleyCsv(const CayleyView& view);

}  // namespace presentation::group
