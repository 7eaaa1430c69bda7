#pragma once

// Every text a check writes and every code its report gives, in one
// table (catalogue.cpp): the verdicts, the diagnoses of a wrong
// permutation, the notes on a right one's form, the steps, the other
// answers and the faults. Plain C++, no state.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "verification/verdict.h"

namespace verification {

// One row of the table each. Rows with a code are named after the enum
// value they stand for; the order of each group follows its enum.
enum class Text : std::uint8_t {
    // Verdicts, in the order of Verdict.
    Right,
    RightBut,
    Wrong,
    // Diagnoses, in the order of Diagnosis.
    Convention,
    Inverse,
    ReversedCycle,
    MissingPoint,
    ZeroBased,
    Other,
    // Notes, in the order of NoteKind.
    NotDisjoint,
    NotFromLeast,
    FixedPoints,
    EmptyCycle,
    OutOfOrder,
    // Mistakes of the other answers, in the order of AnswerMistake.
    MistakeConvention,
    SummedLengths,
    WrongOrder,
    WrongParity,
    WrongCycleType,
    FixedPointsCount,
    NotConjugate,
    InverseConjugator,
    NotConjugator,
    NotSolution,
    SolutionExists,
    NoSolution,
    // Parts of sentences.
    TextbookForm,
    FirstWrongElement,
    LeftToRightWay,
    RightToLeftWay,
    RightSide,
    LeftSide,
    OnePoint,
    SeveralPoints,
    OneFactor,
    SeveralFactors,
    FactorCycle,
    FactorName,
    FactorIdentity,
    FactorOther,
    StepWrong,
    StepMissing,
    StepsMissing,
    StepsExtra,
    StepsRight,
    CycleTypeUnsorted,
    CycleTypeWithoutFixedPoints,
    CycleTypeWritten,
    // Faults.
    AnswerEmpty,
    AnswerNotCycles,
    AnswerTooLong,
    TooManyPoints,
    NoSuchName,
    NameRefused,
    TooManyTraceLines,
    TraceLineTooLong,
    TraceElementTooLong,
    TraceNoValueBefore,
    TraceNoValueAfter,
    TraceElementUnknown,
    OrderNotNumber,
    ParityNotWord,
    CycleTypeNotList,
    CycleTypeNotPositive,
};

// The text with each "{}" replaced by the next of args, in order; args
// must be as many as the holes.
std::string Say(Text text, std::initializer_list<std::string_view> args = {});

// The codes of the JSON report: "corretta", "corretta_ma", "sbagliata";
// "convenzione", "inversa", ...; "non_disgiunta", ...; "ordine_somma", ...
std::string_view CodeOf(Verdict verdict);
std::string_view CodeOf(Diagnosis diagnosis);
std::string_view CodeOf(NoteKind note);
std::string_view CodeOf(AnswerMistake mistake);

// The texts of a diagnosis, a note and a mistake: the rows they stand for.
Text TextOf(Diagnosis diagnosis);
Text TextOf(NoteKind note);
Text TextOf(AnswerMistake mistake);

// "due", "tre", ... up to "dieci"; the digits beyond, and for 0 and 1.
std::string CountWord(std::size_t count);

// "3", "3 e 5", "3, 5 e 7".
std::string ListText(const std::vector<std::string>& items);

}  // namespace verification
