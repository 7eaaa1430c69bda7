#pragma once

// What a check says about a student's answer: the verdict, the notes on a
// right answer's form, the mistake found in a wrong one, the first element
// it sends wrong with that element's way through the task, and the checks
// of the student's own steps. Plain data; the texts are Italian and come
// from the catalogue (verification/catalogue.h).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/permutation.h"

namespace verification {

// The keys of the fields a fault of a check lies in (base::Fault::Field);
// the conjugacy and equation checks use the bench's keys (workbench::field).
namespace field {
inline constexpr std::string_view Task = "compito";
inline constexpr std::string_view Answer = "risposta";
inline constexpr std::string_view Trace = "passaggi";
}  // namespace field

enum class Verdict {
    Right,     // "corretta"
    RightBut,  // "corretta_ma": the same permutation, written otherwise than the textbooks do
    Wrong,     // "sbagliata"
};

// Why a permutation answer is wrong, in the order the check tries them:
// the first that holds is given.
enum class Diagnosis {
    Convention,     // the task composed in the other reading
    Inverse,        // the inverse of the right answer
    ReversedCycle,  // one cycle of length 3 or more run backwards
    MissingPoint,   // moved points left out of their cycles
    ZeroBased,      // every integer one off: counted from 0 instead of 1, or the other way
    Other,
};

// What keeps a right answer from the textbooks' form.
enum class NoteKind {
    NotDisjoint,   // a point in two cycles or more
    NotFromLeast,  // a cycle not starting from its least element
    FixedPoints,   // 1-cycles written
    EmptyCycle,    // "()" or "id" beside other cycles
    OutOfOrder,    // cycles not ordered by their least elements
};

struct Note {
    NoteKind Kind;
    std::string Message;  // "il punto 3 compare in due cicli"

    bool operator==(const Note&) const = default;
};

// An element followed through the task's top-level factors in the order
// they act: Values[0] is the element, Values[i] its value after the i-th
// factor to act. Text is the same as a line of the main window's steps:
// each factor's entering and leaving value, then '>' and the element with
// its image, "1 1   1 2   >  1 2".
struct ElementTrace {
    std::vector<std::string> Values;
    std::string Text;

    bool operator==(const ElementTrace&) const = default;
};

// The first element, in the natural order, that a wrong answer sends
// elsewhere than the task does.
struct WrongElement {
    std::string Element;
    std::string GivenImage;     // in the answer
    std::string ExpectedImage;  // in the task
    ElementTrace Trace;         // the element through the task

    bool operator==(const WrongElement&) const = default;
};

// One line of the student's steps, checked.
struct StepCheck {
    std::size_t Line = 0;  // its number among the lines given, from 1
    bool Right = false;
    // When wrong: the first wrong step, from 1 (the value after the first
    // factor to act), and the factor that step applies as written in the
    // task (empty when the step lies past the last factor).
    std::size_t Step = 0;
    std::string Factor;
    std::string Message;  // "passo 2: il ciclo (2 3) manda 2 in 3, non in 2"

    bool operator==(const StepCheck&) const = default;
};

// The verdict on a permutation written as the answer to a task.
struct PermutationVerdict {
    verification::Verdict Verdict = verification::Verdict::Right;
    // When RightBut: each way the answer's form differs from the
    // textbooks', in the order of NoteKind.
    std::vector<Note> Notes;
    // When Wrong: the first diagnosis that holds.
    std::optional<verification::Diagnosis> Diagnosis;
    // The whole verdict in one Italian sentence or two.
    std::string Message;
    // When Wrong.
    std::optional<WrongElement> FirstWrong;
    // One check for each non-blank line of steps given, in order.
    std::vector<StepCheck> Steps;
    // The task's value and the answer's, on the check's points (in their
    // natural order), and the task's in the textbooks' form.
    algebra::Permutation Expected;
    algebra::Permutation Given;
    std::string ExpectedText;
};

// Why an answer of another kind (an order, a parity, a cycle type, a
// conjugator, a solution) is wrong, or what to note on a right one.
enum class AnswerMistake {
    Convention,     // the right answer for the task composed in the other reading
    SummedLengths,  // an order that is the sum of the cycle lengths
    WrongOrder,
    WrongParity,
    WrongCycleType,
    FixedPointsCount,   // a cycle type right but for the number of its 1s
    NotConjugate,       // no conjugator exists: x and y have different cycle types
    InverseConjugator,  // σ⁻¹ x σ = y instead of σ x σ⁻¹ = y
    NotConjugator,
    NotSolution,
    SolutionExists,  // "nessuna" for an equation that has a solution
    NoSolution,      // a permutation for an equation that has none
};

struct AnswerVerdict {
    verification::Verdict Verdict = verification::Verdict::Right;
    // When RightBut: what to write otherwise ("i punti fissi contano come
    // cicli di lunghezza 1").
    std::vector<std::string> Notes;
    std::optional<AnswerMistake> Mistake;  // when Wrong
    std::string Message;
};

}  // namespace verification
