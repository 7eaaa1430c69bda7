#pragma once

// "Banco delle permutazioni": the captions and hints of the bench's rows
// and sections, and each entry's answer as a list of fields, which the
// bench window, `ciclomastro-cli --banco` and the page all show.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "algebra/permutation.h"
#include "base/outcome.h"
#include "presentation/field.h"
#include "workbench/bench.h"

namespace presentation::bench {

// The sections, as the window's tabs and the command line's headings.
inline constexpr Label RowsSection{
    "permutazioni", "Permutazioni",
    "Ogni riga dà un nome a una permutazione; una definizione può usare i nomi "
    "delle altre righe"};
inline constexpr Label ConventionSection{"convenzione", "Convenzione",
                                         "Come sono letti i prodotti del banco"};
inline constexpr Label ExpressionsSection{
    "espressioni", "Espressioni", "Espressioni nella notazione del banco, ciascuna con il suo valore"};
inline constexpr Label ConjugacySection{"coniugio", "Coniugio",
                                        "Coppie x, y: se sono coniugate, e una σ che porta x in y"};
inline constexpr Label EquationsSection{"equazioni", "Equazioni",
                                        "Equazioni p x r = q e x^k = q nell'incognita x"};

// The columns of the rows.
inline constexpr Label Generator{"generatore", "Generatore",
                                 "Spuntata, la permutazione della riga è un generatore del gruppo generato"};
inline constexpr Label Name{"nome", "Nome",
                            "Il nome della permutazione: una lettera, poi lettere, cifre o _"};
inline constexpr Label Definition{
    "definizione", "Definizione",
    "Un prodotto di nomi, cicli, potenze (a^-1), parentesi quadre e commutatori "
    "[a, b]"};
inline constexpr Label Canonical{"forma_canonica", "Forma canonica", "Il valore in forma canonica"};
inline constexpr Label Order{"ordine", "Ordine", "L'ordine del valore"};
inline constexpr Label Parity{"parita", "Parità", "La parità del valore"};
inline constexpr Label CycleType{
    "tipo_ciclico", "Tipo ciclico",
    "Le lunghezze dei cicli, dalla maggiore alla minore, sui punti che il valore nomina "
    "(anche attraverso le righe che usa) e 1, ..., n"};
inline constexpr Label Fault{"errore", "Errore", "Perché il testo è rifiutato, e dove"};

// The convention and the degree.
inline constexpr Label LeftToRight{
    "sinistra_destra", "Componi da sinistra a destra (come GAP e SymPy)",
    "Spento, in ogni prodotto il fattore più a destra agisce per primo, come nella "
    "finestra principale; acceso, agisce per primo quello più a sinistra"};
inline constexpr Label Reading{"lettura", "Lettura", "Come sono letti i prodotti del banco"};
// Grado n: its hint names the largest degree.
const Label& Degree();
inline constexpr std::string_view NoDegree = "solo gli elementi del banco";
inline constexpr Label Points{"punti", "Punti", "Ogni punto che il banco nomina, in ordine naturale"};

// An expression.
inline constexpr Label Expression{
    "espressione", "Espressione",
    "Un prodotto di nomi, cicli, potenze (a^-1), parentesi quadre e commutatori "
    "[a, b]"};
// The window's status of the expression: "Nessun errore", or the text of
// its Errore field.
inline constexpr Label Status{"stato", "Stato", "Nessun errore, o perché l'espressione è rifiutata"};
inline constexpr Label CopyToMain{
    "copia", "Copia nella finestra principale",
    "Scrive i cicli del valore nella finestra principale, che ne mostra i passaggi"};

// A conjugacy pair.
inline constexpr Label X{"x", "x", "Un'espressione"};
inline constexpr Label Y{"y", "y", "Un'espressione"};
inline constexpr Label XValue{"valore_x", "Valore di x", "Il valore di x in forma canonica"};
inline constexpr Label YValue{"valore_y", "Valore di y", "Il valore di y in forma canonica"};
inline constexpr Label Conjugate{"coniugate", "Coniugate",
                                 "Se x e y hanno lo stesso tipo ciclico sui loro punti e 1, ..., n, e quindi "
                                 "sono coniugate nel gruppo simmetrico su quei punti"};
inline constexpr Label Conjugator{"coniugante", "Coniugante σ", "Una σ con σ x σ⁻¹ = y"};
inline constexpr Label Alignment{
    "allineamento", "Allineamento",
    "I cicli di x sopra quelli di y, dai più lunghi: leggendo da destra a sinistra σ "
    "manda ogni punto di x in quello sotto, da sinistra a destra ogni punto di y in "
    "quello sopra"};
// Their captions name the group: "Classe in S₅", "Centralizzante sui punti
// {a, b, c}" (InSymmetricGroup).
inline constexpr Label ClassSize{"classe", "Classe di coniugio",
                                 "Quante permutazioni dei punti di x e y (e 1, ..., n) hanno il tipo "
                                 "ciclico di x"};
inline constexpr Label Centraliser{
    "centralizzante", "Centralizzante",
    "L'ordine del centralizzante di x nel gruppo simmetrico dei punti di x e y (e 1, ..., n)"};

// The equations.
inline constexpr Label ProductEquation{"pxr=q", "p x r = q", "Un'equazione p x r = q"};
inline constexpr Label RootEquation{"xk=q", "x^k = q", "Un'equazione x^k = q"};
inline constexpr Label P{"p", "p", "Un'espressione; vuota è l'identità"};
inline constexpr Label R{"r", "r", "Un'espressione; vuota è l'identità"};
inline constexpr Label Q{"q", "q", "Un'espressione"};
inline constexpr Label K{"k", "k", "Un intero, anche negativo"};
inline constexpr Label Solution{"soluzione", "x", "La soluzione x, o perché non ce n'è"};
// x^k = q: how many solutions, in which group ("Soluzioni in S₆"), and
// the list of them.
inline constexpr Label SolutionCount{"numero_soluzioni", "Soluzioni",
                                     "Quante permutazioni x dei punti di q (e 1, ..., n) danno x^k = q"};
inline constexpr Label Solutions{"soluzioni", "Elenco delle soluzioni",
                                 "Ogni soluzione in forma canonica, fino alle prime 24"};

// What x^k = q says when there is none.
inline constexpr std::string_view NoSolution = "Nessuna soluzione";

// "Nessuna soluzione: " and why.
std::string NoSolutionText(const workbench::EquationAnswer& answer);

// The group an answer is in: "in S₅" when its points are 1..5, else "sui
// punti {a, b, c}" (the points in natural order).
std::string InSymmetricGroup(const algebra::PointSet& points);

// The file.
inline constexpr Label Save{"salva", "Salva banco...", "Scrive il banco in un file"};
inline constexpr Label Open{"apri", "Apri banco...", "Legge un banco da un file"};
inline constexpr Label Add{"aggiungi", "Aggiungi", "Aggiunge una riga con il primo nome libero"};
inline constexpr Label Remove{"rimuovi", "Rimuovi", "Rimuove le righe selezionate"};
inline constexpr Label FromMain{
    "dalla_principale", "Dalla finestra principale",
    "Aggiunge come nuova riga l'ultimo prodotto accettato nella finestra principale"};

// Every label above.
std::span<const Label* const> Labels();

// "da destra a sinistra: in ogni prodotto il fattore più a destra agisce per
// primo", or the other reading.
std::string ReadingText(algebra::Permutation::Reading reading);

// "k deve essere un intero da ... a ...": what the root's k field says when
// it holds no 64-bit integer.
std::string ExponentFault();

// k as typed in the root's field: a 64-bit integer, an optional '+' before
// it, blanks around; nothing for any other text. O(length).
std::optional<std::int64_t> ReadExponent(std::string_view typed);

// A row's answer: its value's fields (Forma canonica, Ordine, Parità, Tipo
// ciclico), or one field Errore with the fault and where it lies.
FieldList RowFields(const workbench::BenchRow& row, const workbench::RowResult& result);

// An expression's answer: its value's fields, or one field Errore.
FieldList ExpressionFields(const std::string& text, const workbench::ExpressionResult& result);

// A pair's answer: x's and y's values, Coniugate ("Sì: stesso tipo ciclico
// [3, 2, 1]" or "No: tipi ciclici ... e ..."), and when they are, σ and the
// alignment (two lines), then the class size and the centraliser's order;
// or one field Errore.
FieldList ConjugacyFields(const workbench::ConjugacyPair& pair, const workbench::ConjugacyResult& result);

// An equation's answer: x, its value or "Nessuna soluzione: " and why;
// for x^k = q also how many solutions there are in the symmetric group on
// its points ("Soluzioni in S₆: 4") and, when more than one, the list of
// them ("e altre N" after the first MaxListedRoots); or one field Errore.
FieldList EquationFields(const workbench::BenchEquation& equation, const workbench::EquationResult& result);

// What an entry's status says: "Nessun errore", or the text of the
// field Errore of its answer.
std::string StatusText(const FieldList& answer);

// The answers' panels, as the bench window and the page lay them out: an
// expression's (Stato, then its value), a pair's and an equation's (each
// with Errore only for a fault; x^k = q's count and list only for it).
const Panel& ExpressionPanel();
const Panel& ConjugacyPanel();
const Panel& EquationPanel();

// "Espandi nella finestra principale": the expression written out as the
// main window reads a product of cycles (workbench/expansion.h), "(1 2)(2
// 3)", so that the main window shows its steps; refused, with why, when
// the expression is, or when the product would not fit the main window: too
// many groups, a group or a name too long, too many distinct elements.
base::Outcome<std::string> ExpansionText(const workbench::Bench& bench, std::string_view expression);
inline constexpr Label Expand{
    "espandi", "Espandi nella finestra principale",
    "Scrive l'espressione come prodotto di cicli nella finestra principale, ogni nome "
    "con i cicli della sua definizione, così che se ne vedano i passaggi"};

// The page has no windows: its main view stands for the main window, and
// these stand for the labels that name it. Same keys as those.
inline constexpr Label FromMainPage{
    "dalla_principale", "Dalla pagina principale",
    "Aggiunge come nuova riga l'ultimo prodotto accettato nella pagina principale"};
inline constexpr Label CopyToMainPage{
    "copia", "Copia nella pagina principale",
    "Scrive i cicli del valore nella pagina principale, che ne mostra i passaggi"};
inline constexpr Label ExpandToMainPage{
    "espandi", "Espandi nella pagina principale",
    "Scrive l'espressione come prodotto di cicli nella pagina principale, ogni nome "
    "con i cicli della sua definizione, così che se ne vedano i passaggi"};

// The page's labels above.
std::span<const Label* const> PageLabels();

// "(1 2 4) x (5 3 2) = (3 6 5 4)", "x^4 = (1 4 3)": the equation as a line.
std::string EquationText(const workbench::BenchEquation& equation);

}  // namespace presentation::bench
