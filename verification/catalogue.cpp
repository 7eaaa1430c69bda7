/*
 * Holds the wording and report codes in one constant table, whose row number is the numeric value
 * of Text. Say fills a row's holes with arguments, while TextOf turns a value of another enum into
 * its row by adding it to the first row of its group, and CodeOf reads the code there. All of this
 * rests on the enums and the table keeping the same order, which the static assertions check in
 * part at build time. CountWord and ListText prepare arguments for the holes.
 */
#include "verification/catalogue.h"

#include <array>

#include "base/contract.h"

namespace verification {

namespace {

// One entry of the table. The views point at string literals, so what CodeOf returns stays valid
// for the whole run.
struct Row {
    // Repeats the row's own position, which lets RowsInOrder compare the two.
    Text Id;
    std::string_view Code;  // empty for texts that no report names
    // The number of "{}" here is a contract with the callers of Say: adding or removing one means
    // changing the arguments wherever the text is used.
    std::string_view Words;
};

// The other reading: a diagnosis of a permutation and a mistake of the
// other answers alike.
constexpr std::string_view ConventionWords =
    "hai composto {}, ma nel compito agisce per primo il fattore più {}";

// Every text of the checks. "{}" stands for what Say puts in, in order.
constexpr Row Catalogue[] = {
    {Text::Right, "corretta", "Risposta corretta"},
    {Text::RightBut, "corretta_ma", "Risposta corretta, ma {}"},
    {Text::Wrong, "sbagliata", "Risposta sbagliata: {}"},

    {Text::Convention, "convenzione", ConventionWords},
    {Text::Inverse, "inversa", "hai scritto l'inversa del risultato"},
    {Text::ReversedCycle, "ciclo_rovesciato",
     "hai percorso al contrario il ciclo {}, che nella risposta è {}"},
    {Text::MissingPoint, "punto_mancante", "hai lasciato fuori dai cicli {}"},
    {Text::ZeroBased, "base_zero", "hai contato da {} invece che da {}"},
    {Text::Other, "altro", "la permutazione scritta non è il risultato del compito"},

    {Text::NotDisjoint, "non_disgiunta", "il punto {} compare in {} cicli"},
    {Text::NotFromLeast, "non_dal_minimo", "il ciclo {} non comincia dal suo elemento minore"},
    {Text::FixedPoints, "punti_fissi", "i punti fissi non si scrivono: {}"},
    {Text::EmptyCycle, "identita_in_piu", "l'identità, () o id, non si scrive accanto ad altri cicli"},
    {Text::OutOfOrder, "fuori_ordine", "i cicli vanno in ordine del loro elemento minore: {} prima di {}"},

    {Text::MistakeConvention, "convenzione", ConventionWords},
    {Text::SummedLengths, "ordine_somma",
     "hai sommato le lunghezze dei cicli: l'ordine è il loro minimo comune multiplo"},
    {Text::WrongOrder, "ordine",
     "l'ordine è il minimo comune multiplo delle lunghezze dei cicli della forma disgiunta"},
    {Text::WrongParity, "parita",
     "una permutazione è pari quando nella forma disgiunta ha un numero pari di cicli di lunghezza pari"},
    {Text::WrongCycleType, "tipo_ciclico",
     "il tipo ciclico elenca le lunghezze dei cicli della forma disgiunta, punti fissi compresi"},
    {Text::FixedPointsCount, "numero_punti_fissi",
     "le lunghezze dei cicli sono giuste, ma i punti fissi sono {}"},
    {Text::NotConjugate, "non_coniugate",
     "x e y non sono coniugate, perché i loro tipi ciclici sono diversi: {} e {}"},
    {Text::InverseConjugator, "coniugante_inverso",
     "con la tua σ vale σ⁻¹·x·σ = y invece di σ·x·σ⁻¹ = y: il coniugante è la sua inversa"},
    {Text::NotConjugator, "non_coniugante", "con la tua σ, σ·x·σ⁻¹ è {} e non y"},
    {Text::NotSolution, "non_soluzione", "con la tua x, {} è {} e non q"},
    {Text::SolutionExists, "ha_soluzione", "l'equazione ha soluzione"},
    {Text::NoSolution, "nessuna_soluzione", "l'equazione non ha soluzione: {}"},

    {Text::TextbookForm, "", "nella forma dei libri: {}"},
    {Text::FirstWrongElement, "",
     "il primo elemento con l'immagine sbagliata è {}: la risposta lo manda in {}, il compito in {}"},
    {Text::LeftToRightWay, "", "da sinistra a destra"},
    {Text::RightToLeftWay, "", "da destra a sinistra"},
    {Text::RightSide, "", "a destra"},
    {Text::LeftSide, "", "a sinistra"},
    {Text::OnePoint, "", "il punto {}"},
    {Text::SeveralPoints, "", "i punti {}"},
    {Text::OneFactor, "", "un solo fattore"},
    {Text::SeveralFactors, "", "{} fattori"},
    {Text::FactorCycle, "", "il ciclo {}"},
    {Text::FactorName, "", "la permutazione {}"},
    {Text::FactorIdentity, "", "l'identità"},
    {Text::FactorOther, "", "il fattore {}"},
    {Text::StepWrong, "", "passo {}: {} manda {} in {}, non in {}"},
    {Text::StepMissing, "", "manca il passo {}: il compito ha {}"},
    {Text::StepsMissing, "", "mancano i passi dal {} al {}: il compito ha {}"},
    {Text::StepsExtra, "", "il compito ha {}: dal passo {} i valori sono in più"},
    {Text::StepsRight, "", "passaggi giusti"},
    {Text::CycleTypeUnsorted, "", "le lunghezze si scrivono dalla maggiore alla minore"},
    {Text::CycleTypeWithoutFixedPoints, "", "i punti fissi contano come cicli di lunghezza 1"},
    {Text::CycleTypeWritten, "", "si scrive {}"},

    {Text::AnswerEmpty, "", "Manca la risposta"},
    {Text::AnswerNotCycles, "", "La risposta va scritta in cicli, come (1 2 3)(4 5)"},
    {Text::AnswerTooLong, "", "Risposta troppo lunga: al massimo {} byte"},
    {Text::TooManyPoints, "", "Troppi elementi: al massimo {}"},
    {Text::NoSuchName, "", "Nessuna permutazione si chiama {}"},
    {Text::NameRefused, "", "La permutazione {} ha un errore"},
    {Text::TooManyTraceLines, "", "Troppe righe di passaggi: al massimo {}"},
    {Text::TraceLineTooLong, "", "Riga di passaggi troppo lunga: al massimo {} byte"},
    {Text::TraceElementTooLong, "", "Elemento troppo lungo: al massimo {} byte"},
    {Text::TraceNoValueBefore, "", "Manca un valore prima della freccia"},
    {Text::TraceNoValueAfter, "", "Manca un valore dopo la freccia"},
    {Text::TraceElementUnknown, "", "L'elemento {} non compare nel compito"},
    {Text::OrderNotNumber, "", "L'ordine si scrive come un intero positivo, per esempio 6"},
    {Text::ParityNotWord, "", "Scrivi Pari o Dispari"},
    {Text::CycleTypeNotList, "",
     "Il tipo ciclico si scrive come una lista di lunghezze, per esempio [3, 2, 1]"},
    {Text::CycleTypeNotPositive, "", "Le lunghezze dei cicli sono interi positivi"},
};

// Compares each row's Id with its index. Convention is 3 and Inverse is 4, so with those two rows
// swapped index 3 would hold Id 4 and the build would stop.
constexpr bool RowsInOrder()
{
    for (std::size_t i = 0; i < std::size(Catalogue); ++i)
        if (static_cast<std::size_t>(Catalogue[i].Id) != i)
            return false;
    return true;
}
static_assert(RowsInOrder(), "one row per Text, in the enum's order");
// RowsInOrder sees only the rows that are there, so a row left out at the end needs this second
// check. The line must name the last Text, and changes when one is added after it.
static_assert(static_cast<std::size_t>(Text::CycleTypeNotPositive) + 1 == std::size(Catalogue),
              "every Text has its row");

const Row& RowOf(Text text)
{
    // Plain indexing, with no search; it is right only because the assertions above tie position
    // to Id.
    return Catalogue[static_cast<std::size_t>(text)];
}

// Entry i is the word for i + 2.
constexpr std::string_view Words[] = {"due",   "tre",  "quattro", "cinque", "sei",
                                      "sette", "otto", "nove",    "dieci"};

}  // namespace

// Copies the words up to each hole, then the argument, then goes on after the hole. StepMissing
// with "3" and "due fattori" gives "manca il passo 3: il compito ha due fattori".
std::string Say(Text text, std::initializer_list<std::string_view> args)
{
    const std::string_view words = RowOf(text).Words;
    std::string said;
    // The 16 bytes for each argument are only an estimate; longer arguments make the string grow.
    said.reserve(words.size() + 16 * args.size());
    const std::string_view* arg = args.begin();
    std::size_t at = 0;
    // The search runs over the row's words and not over said, so a "{}" inside an argument is
    // copied as it is and never filled.
    for (std::size_t hole = words.find("{}"); hole != std::string_view::npos; hole = words.find("{}", at)) {
        // Must come before *arg++, which would otherwise read past the last argument.
        CICLOMASTRO_EXPECT(arg != args.end(), "as many arguments as holes");
        said.append(words.substr(at, hole - at));
        said.append(*arg++);
        at = hole + 2;
    }
    // An argument left over breaks the contract just as a missing one does.
    CICLOMASTRO_EXPECT(arg == args.end(), "as many arguments as holes");
    // The tail after the last hole, or the whole text when there is none.
    said.append(words.substr(at));
    return said;
}

// Diagnosis::Other is 5, as asserted below, and Text::Convention is 3, so it lands on row 8,
// Text::Other.
Text TextOf(Diagnosis diagnosis)
{
    return static_cast<Text>(static_cast<std::size_t>(Text::Convention) +
                             static_cast<std::size_t>(diagnosis));
}
Text TextOf(NoteKind note)
{
    return static_cast<Text>(static_cast<std::size_t>(Text::NotDisjoint) + static_cast<std::size_t>(note));
}
// This group starts at MistakeConvention and not at Convention, which is the row of the diagnosis.
Text TextOf(AnswerMistake mistake)
{
    return static_cast<Text>(static_cast<std::size_t>(Text::MistakeConvention) +
                             static_cast<std::size_t>(mistake));
}
// These three assertions compare the distance from a group's first row to its last with the last
// value of its enum, so a value added on one side alone stops the build. The order between the
// ends has to be kept the same by hand in both enums.
static_assert(static_cast<int>(Text::Other) - static_cast<int>(Text::Convention) ==
              static_cast<int>(Diagnosis::Other));
static_assert(static_cast<int>(Text::OutOfOrder) - static_cast<int>(Text::NotDisjoint) ==
              static_cast<int>(NoteKind::OutOfOrder));
static_assert(static_cast<int>(Text::NoSolution) - static_cast<int>(Text::MistakeConvention) ==
              static_cast<int>(AnswerMistake::NoSolution));

// Verdict has no TextOf, so its offset from Text::Right is worked out here.
std::string_view CodeOf(Verdict verdict)
{
    return RowOf(static_cast<Text>(static_cast<std::size_t>(Text::Right) + static_cast<std::size_t>(verdict)))
        .Code;
}
std::string_view CodeOf(Diagnosis diagnosis)
{
    return RowOf(TextOf(diagnosis)).Code;
}
std::string_view CodeOf(NoteKind note)
{
    return RowOf(TextOf(note)).Code;
}
// The rows Convention and MistakeConvention share the code "convenzione", so a code identifies a
// row only within its own group.
std::string_view CodeOf(AnswerMistake mistake)
{
    return RowOf(TextOf(mistake)).Code;
}

std::string CountWord(std::size_t count)
{
    // The lower bound is tested first because count - 2 would wrap round for 0 and 1. For 10 the
    // index is 8, the last word; for 11 it is 9, past the end, and the digits are given.
    if (count >= 2 && count - 2 < std::size(Words))
        return std::string(Words[count - 2]);
    return std::to_string(count);
}

// The separator goes before every item but the first, and is " e " only before the last. No items
// give an empty text, and one item stands alone.
std::string ListText(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " e " : ", ";
        text += items[i];
    }
    return text;
}

}  // namespace verification
