#pragma once

// The main window's captions and hints, as its controls show them; the
// page shows the same. Each label and the field it names share a hint,
// except the input field's.

#include "presentation/field.h"

namespace presentation::main_window {

inline constexpr Label Title{"LabelTitolo", "Ciclomastro",
                             "Detto anche C.M. e' il programma di cui tutti sentivano il bisogno"};
inline constexpr Label Author{
    "LabelAutore", "di T.Brenvi",
    "Ebbene si ancora lui. Se avete da protestare scrivete a: t.brenvi@example.org"};
inline constexpr Label SourceCaption{"LabelPermutazione", "Permutazione sorgente",
                                     "Inserire qui la permutazione da studiare"};
inline constexpr Label Source{
    "EditPermutazione", "Permutazione sorgente",
    "Questa e' l'unica finestra di input del programma. Inserire qui la permutazione da studiare"};
inline constexpr Label Steps{"MemoPassaggi", "Passaggi",
                             "Passaggi intermedi per il caclolo della permutazione in cicli disgiunti"};
inline constexpr Label Disjoint{
    "EditPermutazioneCicliDisgiunti", "Permutazione in cicli disgiunti",
    "Finestra contenente la trasformazione della permutazione sorgente in cicli disgiunti"};
inline constexpr Label Parity{"EditParita", "Parità", "Parità della permutazione"};
inline constexpr Label Order{"EditOrdine", "Ordine", "Ordine della permutazione"};
inline constexpr Label Status{
    "EditStato", "Stato",
    "Finestra di segnalazione di eventuali errori presenti nella permutazione sorgente"};

inline constexpr const Label* All[] = {&Title,    &Author, &SourceCaption, &Source, &Steps,
                                       &Disjoint, &Parity, &Order,         &Status};

}  // namespace presentation::main_window
