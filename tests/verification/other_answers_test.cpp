// The other answers: an order, a parity, a cycle type, a conjugator and
// the solutions of both kinds of equation, each right, right with a note,
// wrong with its own message, or refused.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "verification/equation_answers.h"
#include "verification/property_answers.h"
#include "workbench/bench.h"

using namespace verification;
using algebra::Permutation;

namespace {

// Right is the reading in which the rightmost factor of a product acts first, and Left the one in
// which the leftmost does. For (1 2)(2 3), Right gives (1 2 3) and Left gives (1 3 2).
constexpr auto Left = Permutation::Reading::LeftToRight;
constexpr auto Right = Permutation::Reading::RightToLeft;

// A task whose two readings differ in order and cycle type: (1 3 4)
// right to left, (1 5)(2 4) left to right.
const std::string Twisted = "(4 1 2)(5 1 3)(3 2 5)";

// The three fields of an AnswerVerdict that the tests compare. The mistake is nullopt for both
// Right and RightBut, so a note on a right answer shows up only in the verdict and the message.
struct Expected {
    Verdict verdict;
    std::optional<AnswerMistake> mistake;
    std::string message;
};

// Compares a whole verdict, message text included, so rewording a message in the checks means
// changing it here too. A failure is reported at these lines rather than at the caller's, which is
// why the table test sets a trace before calling.
void ExpectVerdict(const base::Outcome<AnswerVerdict>& outcome, const Expected& expected)
{
    // Has to come before the lines that look inside the outcome. The assertion returns from this
    // helper only, so after a refused outcome the calling test still goes on to its next case.
    ASSERT_TRUE(outcome.Ok()) << outcome.Error().Message;
    EXPECT_EQ(outcome->Verdict, expected.verdict);
    EXPECT_EQ(outcome->Mistake, expected.mistake);
    EXPECT_EQ(outcome->Message, expected.message);
}

// The complete message of a right answer without a note. The comparison is exact, so it also shows
// that nothing follows it.
const std::string Right_ = "Risposta corretta";
// The message for a task read right to left and answered left to right. The cases that expect it
// use a setting with that reading; a task read left to right has its own wording.
const std::string Convention = "Risposta sbagliata: hai composto da sinistra a destra, ma nel compito agisce "
                               "per primo il fattore più a destra";

// One table serves three checks: the kind letter of a row picks CheckOrder, CheckParity or
// CheckCycleType, and the rest of the row has the same shape for all of them.
TEST(PropertyAnswersTest, OrderParityAndCycleType)
{
    // No degree is given, so the points are those the task writes. (1 2)(3 4 5) then has no fixed
    // point and its type is [3, 2].
    const Setting plain;
    // The degree brings in the points 1 to 6. The same (1 2)(3 4 5) now fixes 6, and its type
    // becomes [3, 2, 1].
    const Setting six(Right, 6);
    // A bench's row on its own points, as the bench shows it: the points of
    // b, a row the task does not use, are not counted.
    workbench::Bench rows;
    // Row c is built on row a, so a task naming c also brings in the points of a. In c (3 9) the
    // points are 1, 2, 4, 5, 3, 8 and 9, and the type is [4, 3] with no fixed point; counting 6
    // and 7 from b would add two.
    rows.Rows = {{"a", "(1 2 5 4)"}, {"b", "(6 7)"}, {"c", "a (3 8)"}};
    const workbench::BenchResults rowResults = workbench::EvaluateBench(rows);
    const Setting bench(rows, rowResults);
    // The rows point at the settings above, which must outlive the table. For (1 2)(3 4 5) the
    // order is lcm(2, 3) = 6, while 5 = 2 + 3 earns the message about summed lengths. The
    // thirty-digit answer fits no 64-bit integer and must still be judged wrong, not refused. For
    // types, leaving out the fixed points gives only a note, as [2, 3] shows, but writing too many
    // of them is a mistake, as [3, 2, 1, 1] shows.
    const struct {
        char kind;  // 'o'rder, 'p'arity, 't'ype
        std::string task, answer;
        const Setting* setting;
        Expected expected;
    } cases[] = {
        {'o', "(1 2)(3 4 5)", "6", &plain, {Verdict::Right, std::nullopt, Right_}},
        {'o', "(1 2)(3 4 5)", " 006 ", &plain, {Verdict::Right, std::nullopt, Right_}},
        {'o',
         "(1 2)(3 4 5)",
         "5",
         &plain,
         {Verdict::Wrong, AnswerMistake::SummedLengths,
          "Risposta sbagliata: hai sommato le lunghezze dei cicli: l'ordine è il loro minimo comune "
          "multiplo"}},
        {'o',
         "(1 2)(3 4 5)",
         "7",
         &plain,
         {Verdict::Wrong, AnswerMistake::WrongOrder,
          "Risposta sbagliata: l'ordine è il minimo comune multiplo delle lunghezze dei cicli della forma "
          "disgiunta"}},
        {'o',
         "(1 2)(3 4 5)",
         "123456789012345678901234567890",
         &plain,
         {Verdict::Wrong, AnswerMistake::WrongOrder,
          "Risposta sbagliata: l'ordine è il minimo comune multiplo delle lunghezze dei cicli della forma "
          "disgiunta"}},
        {'o', Twisted, "3", &plain, {Verdict::Right, std::nullopt, Right_}},
        {'o', Twisted, "2", &plain, {Verdict::Wrong, AnswerMistake::Convention, Convention}},
        {'p', "(1 2 3)", "pari", &plain, {Verdict::Right, std::nullopt, Right_}},
        {'p', "(1 2 3)(4 5)", " DISPARI", &plain, {Verdict::Right, std::nullopt, Right_}},
        {'p',
         "(1 2 3)",
         "Dispari",
         &plain,
         {Verdict::Wrong, AnswerMistake::WrongParity,
          "Risposta sbagliata: una permutazione è pari quando nella forma disgiunta ha un numero pari di "
          "cicli "
          "di lunghezza pari"}},
        // On 1..6 the type counts the fixed point 6.
        {'t', "(1 2)(3 4 5)", "[3, 2, 1]", &six, {Verdict::Right, std::nullopt, Right_}},
        {'t', "(1 2)(3 4 5)", "3 2 1", &six, {Verdict::Right, std::nullopt, Right_}},
        {'t', "(1 2)(3 4 5)", "[3,2]", &plain, {Verdict::Right, std::nullopt, Right_}},
        {'t', "id", "[]", &plain, {Verdict::Right, std::nullopt, Right_}},
        {'t',
         "(1 2)(3 4 5)",
         "[1, 2, 3]",
         &six,
         {Verdict::RightBut, std::nullopt,
          "Risposta corretta, ma le lunghezze si scrivono dalla maggiore alla minore; si scrive [3, 2, 1]"}},
        {'t',
         "(1 2)(3 4 5)",
         "[2, 3]",
         &six,
         {Verdict::RightBut, std::nullopt,
          "Risposta corretta, ma le lunghezze si scrivono dalla maggiore alla minore; i punti fissi contano "
          "come "
          "cicli di lunghezza 1; si scrive [3, 2, 1]"}},
        {'t',
         "(1 2)(3 4 5)",
         "[3, 2, 1, 1]",
         &six,
         {Verdict::Wrong, AnswerMistake::FixedPointsCount,
          "Risposta sbagliata: le lunghezze dei cicli sono giuste, ma i punti fissi sono 1"}},
        {'t',
         "(1 2)(3 4 5)",
         "[5, 1]",
         &six,
         {Verdict::Wrong, AnswerMistake::WrongCycleType,
          "Risposta sbagliata: il tipo ciclico elenca le lunghezze dei cicli della forma disgiunta, punti "
          "fissi "
          "compresi"}},
        {'t', Twisted, "[2, 2, 1]", &plain, {Verdict::Wrong, AnswerMistake::Convention, Convention}},
        {'t', "a", "[4]", &bench, {Verdict::Right, std::nullopt, Right_}},
        {'t', "c (3 9)", "[4, 3]", &bench, {Verdict::Right, std::nullopt, Right_}},
        {'t',
         "a",
         "[4, 1, 1]",
         &bench,
         {Verdict::Wrong, AnswerMistake::FixedPointsCount,
          "Risposta sbagliata: le lunghezze dei cicli sono giuste, ma i punti fissi sono 0"}},
    };
    for (const auto& c : cases) {
        // Many rows share a task and a message, so the trace gives kind, task and answer together
        // to tell which row failed.
        SCOPED_TRACE(std::string(1, c.kind) + " " + c.task + " -> " + c.answer);
        // Any letter other than o and p falls through to the cycle type, so a new kind needs its
        // own branch here.
        ExpectVerdict(c.kind == 'o'   ? CheckOrder(c.task, c.answer, *c.setting)
                      : c.kind == 'p' ? CheckParity(c.task, c.answer, *c.setting)
                                      : CheckCycleType(c.task, c.answer, *c.setting),
                      c.expected);
    }
}

// An answer that cannot be read gives a fault instead of a Wrong verdict. Each fault carries a
// message, the field it belongs to and a zero-based position in that field's text.
TEST(PropertyAnswersTest, AnswersOfAnotherKindAreRefused)
{
    // Declared before the table because the table's initialisers already run the checks with it.
    const Setting setting;
    // The position points at the first character that does not fit. In " 0 " it is 1, past the
    // space; in "2.0" it is 1, the dot; in "[2, 0]" it is 4, the zero. For "[2, 1" it is 5, the
    // end of the text, where the closing bracket was due.
    const struct {
        base::Outcome<AnswerVerdict> outcome;
        base::Fault fault;
    } cases[] = {
        {CheckOrder("(1 2)", "sei", setting),
         {"L'ordine si scrive come un intero positivo, per esempio 6", "risposta", 0}},
        {CheckOrder("(1 2)", " 0 ", setting),
         {"L'ordine si scrive come un intero positivo, per esempio 6", "risposta", 1}},
        {CheckOrder("(1 2)", "2.0", setting),
         {"L'ordine si scrive come un intero positivo, per esempio 6", "risposta", 1}},
        {CheckOrder("(1 2", "2", setting), {"Manca la parentesi tonda che chiude il ciclo", "compito", 0}},
        {CheckParity("(1 2)", "even", setting), {"Scrivi Pari o Dispari", "risposta", 0}},
        {CheckCycleType("(1 2)", "", setting), {"Manca la risposta", "risposta", 0}},
        {CheckCycleType("(1 2)", "[2, 0]", setting),
         {"Le lunghezze dei cicli sono interi positivi", "risposta", 4}},
        {CheckCycleType("(1 2)", "[2, 1", setting),
         {"Il tipo ciclico si scrive come una lista di lunghezze, per esempio [3, 2, 1]", "risposta", 5}},
        {CheckCycleType("(1 2)", "[a]", setting),
         {"Il tipo ciclico si scrive come una lista di lunghezze, per esempio [3, 2, 1]", "risposta", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault.Message);
        // Error() is read on the next line, so the outcome must be known to have failed. Being an
        // assertion in the test body, a failure here also ends the remaining cases.
        ASSERT_FALSE(c.outcome.Ok());
        EXPECT_EQ(c.outcome.Error(), c.fault);
    }
}

// A conjugator σ has to satisfy σ·x·σ⁻¹ = y. Many σ can do so for the same x and y, so the check
// must try the equation on the answer rather than compare it with one stored solution.
TEST(EquationAnswersTest, ConjugatorsRightWhicheverTheyAre)
{
    // The same σ can be right in one reading and wrong in the other, since reversing the order of
    // the factors turns σ·x·σ⁻¹ into σ⁻¹·x·σ.
    const Setting right(Right), left(Left);
    // (2 3) and (1 2) both conjugate (1 2 3) to (1 3 2).
    ExpectVerdict(CheckConjugator("(1 2 3)", "(1 3 2)", "(2 3)", right),
                  {Verdict::Right, std::nullopt, Right_});
    // Read right to left, conjugating by σ replaces each point of x's cycles by its image under σ.
    // With (1 2), the cycle (1 2 3) becomes (2 1 3), which is (1 3 2).
    ExpectVerdict(CheckConjugator("(1 2 3)", "(1 3 2)", "(1 2)", right),
                  {Verdict::Right, std::nullopt, Right_});
    ExpectVerdict(CheckConjugator("(1 2 3 4)", "(1 2 4 3)", "(3 4)", right),
                  {Verdict::Right, std::nullopt, Right_});
    // Here 1 goes to 2, 2 to 4, 4 to 1 and 3 stays, so (1 2 3 4) becomes (2 4 3 1), the same cycle
    // as (1 2 4 3).
    ExpectVerdict(CheckConjugator("(1 2 3 4)", "(1 2 4 3)", "(1 2 4)", right),
                  {Verdict::Right, std::nullopt, Right_});
    // (1 2 3) conjugates the other way round: right when read left to right.
    ExpectVerdict(CheckConjugator("(1 2 3 4)", "(1 2 4 3)", "(1 2 3)", left),
                  {Verdict::Right, std::nullopt, Right_});
    // Right to left, (1 2 3) turns (1 2 3 4) into (2 3 1 4), which is not y, but its inverse (1 3
    // 2) turns it into (3 1 2 4) = (1 2 4 3). That earns the diagnosis of the inverse instead of
    // the general one.
    ExpectVerdict(
        CheckConjugator("(1 2 3 4)", "(1 2 4 3)", "(1 2 3)", right),
        {Verdict::Wrong, AnswerMistake::InverseConjugator,
         "Risposta sbagliata: con la tua σ vale σ⁻¹·x·σ = y invece di σ·x·σ⁻¹ = y: il coniugante è la sua "
         "inversa"});
    // The identity leaves x as it is, so the message shows x itself as the result. Its inverse is
    // again the identity, so the inverse diagnosis cannot apply.
    ExpectVerdict(CheckConjugator("(1 2 3)", "(1 3 2)", "()", right),
                  {Verdict::Wrong, AnswerMistake::NotConjugator,
                   "Risposta sbagliata: con la tua σ, σ·x·σ⁻¹ è (1 2 3) e non y"});
    // With different cycle types no σ exists, whatever the answer. Types are taken on the points
    // of x and y together: x fixes 3, which y moves, hence [2, 1] against [3].
    ExpectVerdict(
        CheckConjugator("(1 2)", "(1 2 3)", "(1 3)", right),
        {Verdict::Wrong, AnswerMistake::NotConjugate,
         "Risposta sbagliata: x e y non sono coniugate, perché i loro tipi ciclici sono diversi: [2, 1] e "
         "[3]"});
    // The two permutations of the task are separate fields, so a fault in the second is reported
    // under y.
    const auto refused = CheckConjugator("(1 2)", "(1 2", "(1 2)", right);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().Field, "y");
}

// Covers p·x·r = q and x^n = q. The answer is put back into the equation, and a wrong one is told
// what its own left side gives.
TEST(EquationAnswersTest, SolutionsOfBothEquations)
{
    // The default setting reads right to left, which decides the expected solutions below.
    const Setting setting;
    // (1 2) x = (1 2 3): x = (2 3) right to left, (1 3) left to right.
    ExpectVerdict(CheckProductEquation("(1 2)", "", "(1 2 3)", "(2 3)", setting),
                  {Verdict::Right, std::nullopt, Right_});
    ExpectVerdict(CheckProductEquation("(1 2)", "", "(1 2 3)", "(1 3)", setting),
                  {Verdict::Wrong, AnswerMistake::Convention, Convention});
    // A blank r counts as the identity, just like the empty one above. With x = (1 2) the left
    // side is (1 2)(1 2) = (), the value the message shows.
    ExpectVerdict(
        CheckProductEquation("(1 2)", " ", "(1 2 3)", "(1 2)", setting),
        {Verdict::Wrong, AnswerMistake::NotSolution, "Risposta sbagliata: con la tua x, p·x·r è () e non q"});
    // With factors on both sides, r acts first, then x, then p. Point 3 goes to 2, then 6, and
    // stays 6, as q wants; point 5 goes to 3, 2 and then 4.
    ExpectVerdict(CheckProductEquation("(1 2 4)", "(5 3 2)", "(3 6 5 4)", "(1 4 3 2 6 5)", setting),
                  {Verdict::Right, std::nullopt, Right_});
    // Same equation read left to right, so p acts first and the solution differs. Point 1 goes to
    // 2 under p, x brings it back to 1 and r leaves it, matching q, which fixes 1.
    ExpectVerdict(CheckProductEquation("(1 2 4)", "(5 3 2)", "(3 6 5 4)", "(1 5 4 3 6 2)", Setting(Left)),
                  {Verdict::Right, std::nullopt, Right_});

    ExpectVerdict(CheckRoot(2, "(1 2 3)", "(1 3 2)", setting), {Verdict::Right, std::nullopt, Right_});
    // Squaring a 3-cycle gives its inverse, so writing q itself as x yields (1 3 2).
    ExpectVerdict(CheckRoot(2, "(1 2 3)", "(1 2 3)", setting),
                  {Verdict::Wrong, AnswerMistake::NotSolution,
                   "Risposta sbagliata: con la tua x, x^2 è (1 3 2) e non q"});
    // Claiming that there is no solution is judged too: here x = (1 3 2) solves the equation, so
    // the claim is wrong.
    ExpectVerdict(
        CheckRoot(2, "(1 2 3)", "nessuna", setting),
        {Verdict::Wrong, AnswerMistake::SolutionExists, "Risposta sbagliata: l'equazione ha soluzione"});
    // Squaring splits a 4-cycle into two 2-cycles and leaves no 2-cycle from any other length, so
    // 2-cycles come in pairs and a single (1 2) has no square root. The words are accepted with
    // other capitals and outer spaces.
    ExpectVerdict(CheckRoot(2, "(1 2)", " Nessuna soluzione ", setting),
                  {Verdict::Right, std::nullopt, Right_});
    ExpectVerdict(
        CheckRoot(2, "(1 2)", "(1 2)", setting),
        {Verdict::Wrong, AnswerMistake::NoSolution,
         "Risposta sbagliata: l'equazione non ha soluzione: q ha 1 ciclo di lunghezza 2, (1 2), ma x^2 dà "
         "i cicli di lunghezza 2 solo a gruppi di 2"});
    // With exponent 1 the solution is q itself, so the reading matters only in multiplying out q:
    // (1 2 3 4 5) right to left, (1 2 4 5 3) left to right.
    ExpectVerdict(CheckRoot(1, "(1 2 3)(3 4 5)", "(1 2 4 5 3)", setting),
                  {Verdict::Wrong, AnswerMistake::Convention, Convention});
    // Negative exponents are allowed: x^-1 = q asks for the inverse of q.
    ExpectVerdict(CheckRoot(-1, "(1 2 3)", "(1 3 2)", setting), {Verdict::Right, std::nullopt, Right_});
    // A power is not written in cycles, even though its value could be worked out. The fault
    // points at the caret, position 5.
    const auto refused = CheckRoot(2, "(1 2)", "(1 2)^2", setting);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error(),
              base::Fault("La risposta va scritta in cicli, come (1 2 3)(4 5)", "risposta", 5));
}

}  // namespace
