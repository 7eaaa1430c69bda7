// The check of a permutation answer: each verdict, note and diagnosis on
// hand-made cases, the first wrong element with its steps, the bench's
// rows and reading, and the faults with their fields.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "verification/catalogue.h"
#include "verification/permutation_check.h"
#include "workbench/bench.h"

using namespace verification;
using algebra::Permutation;

namespace {

// In the tables below an unqualified Right is this reading, while the verdict is written
// Verdict::Right.
constexpr auto Left = Permutation::Reading::LeftToRight;
constexpr auto Right = Permutation::Reading::RightToLeft;

// Runs the check without a trace and without bench rows, so names such as a are unknown in these
// tasks. The defaults read right to left and add no points beyond the written ones.
base::Outcome<PermutationVerdict> Check(const std::string& task, const std::string& answer,
                                        Permutation::Reading reading = Right, std::int32_t degree = 0)
{
    return CheckPermutation({task, answer, {}}, Setting(reading, degree));
}

// A right answer in an unusual form is RightBut with notes, not Wrong. The order of the notes is
// part of what is tested.
TEST(PermutationCheckTest, RightAnswersAndTheirNotes)
{
    // One note is given per kind, naming one offender. With five (1 2) and one (2 3), point 2 lies
    // in six cycles, yet the note is about point 1; in (2 1)(3 2)(4) only (2 1) is named for its
    // start. The pair 9 and 10 shows that points compare as numbers: as text, 10 would come first.
    const struct {
        std::string task, answer;
        Permutation::Reading reading;
        Verdict verdict;
        std::vector<std::string> notes;
    } cases[] = {
        {"(1 2)(2 3)", "(1 2 3)", Right, Verdict::Right, {}},
        {"(1 2)(2 3)", "(1 3 2)", Left, Verdict::Right, {}},
        {"(1 2)(2 3)", "(1,2,3)", Right, Verdict::Right, {}},
        {"(1 2)(2 3)(2 3)", "()", Right, Verdict::Wrong, {}},
        {"(1 2)(1 2)", "()", Right, Verdict::Right, {}},
        {"(1 2)(1 2)", "id", Right, Verdict::Right, {}},
        {"(1 2)(3 4)",
         "(3 4)(1 2)",
         Right,
         Verdict::RightBut,
         {"i cicli vanno in ordine del loro elemento minore: (1 2) prima di (3 4)"}},
        {"(1 2)(2 3)",
         "(2 3 1)",
         Right,
         Verdict::RightBut,
         {"il ciclo (2 3 1) non comincia dal suo elemento minore"}},
        {"(1 2)(2 3)", "(1 2 3)(4)(5)", Right, Verdict::RightBut, {"i punti fissi non si scrivono: (4)(5)"}},
        {"(1 2)(1 2)", "(1)", Right, Verdict::RightBut, {"i punti fissi non si scrivono: (1)"}},
        {"(1 2)(1 2)",
         "() ()",
         Right,
         Verdict::RightBut,
         {"l'identità, () o id, non si scrive accanto ad altri cicli"}},
        {"(1 2)",
         "id (1 2)",
         Right,
         Verdict::RightBut,
         {"l'identità, () o id, non si scrive accanto ad altri cicli"}},
        // The answer's own product is read in the task's reading.
        {"(1 2 3)", "(1 2)(2 3)", Right, Verdict::RightBut, {"il punto 2 compare in due cicli"}},
        {"(1 3 2)", "(1 2)(2 3)", Left, Verdict::RightBut, {"il punto 2 compare in due cicli"}},
        {"(1 2 3)",
         "(1 2)(2 3)(1 2)(1 2)(1 2)(1 2)",
         Right,
         Verdict::RightBut,
         {"il punto 1 compare in cinque cicli"}},
        // Every note at once but the order, which does not count when the
        // cycles are not disjoint.
        {"(1 2 3)",
         "(2 1)(3 2)(4)",
         Right,
         Verdict::RightBut,
         {"il punto 2 compare in due cicli", "il ciclo (2 1) non comincia dal suo elemento minore",
          "i punti fissi non si scrivono: (4)"}},
        {"(b c)(a b)", "(a c b)", Right, Verdict::Right, {}},
        {"(10 9)(2 1)", "(1 2)(9 10)", Right, Verdict::Right, {}},
        {"(10 9)(2 1)",
         "(9 10)(1 2)",
         Right,
         Verdict::RightBut,
         {"i cicli vanno in ordine del loro elemento minore: (1 2) prima di (9 10)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task + " -> " + c.answer);
        // The answer is multiplied out in the same reading as the task, so (1 2)(2 3) is (1 2 3)
        // in one row and (1 3 2) in another.
        const auto verdict = Check(c.task, c.answer, c.reading);
        ASSERT_TRUE(verdict.Ok()) << verdict.Error().Message;
        EXPECT_EQ(verdict->Verdict, c.verdict);
        // The notes and the diagnosis checked below belong to right answers; wrong ones have their
        // own test.
        if (c.verdict == Verdict::Wrong)
            continue;
        // Only the texts are compared, in the order given, so a note that is missing, extra or
        // moved fails the row.
        std::vector<std::string> notes;
        for (const Note& note : verdict->Notes)
            notes.push_back(note.Message);
        EXPECT_EQ(notes, c.notes);
        // A right answer must carry neither a diagnosis nor a wrong element, even when it has
        // notes.
        EXPECT_FALSE(verdict->Diagnosis);
        EXPECT_FALSE(verdict->FirstWrong);
    }
    // The full message joins the note to the textbook form of the result, so the reader sees both
    // what is unusual and how to write it.
    const auto noted = Check("(1 2)(2 3)", "(2 3 1)");
    EXPECT_EQ(noted->Message, "Risposta corretta, ma il ciclo (2 3 1) non comincia dal suo elemento minore; "
                              "nella forma dei libri: (1 2 3)");
    EXPECT_EQ(Check("(1 2)(2 3)", "(1 2 3)")->Message, "Risposta corretta");
}

// Several diagnoses can hold for one answer and only the first is reported, so each row is chosen
// with the earlier ones in mind. A task of a single cycle has the same value in both readings,
// which keeps Convention out of the Inverse rows.
TEST(PermutationCheckTest, EachDiagnosisOnItsOwnCase)
{
    // In the missing-point rows the points left out are deleted from the right cycles: dropping 2,
    // 4, 5 and 6 from (1 2 3 4)(5 6) leaves (1 3). In the zero-based rows only integers shift, so
    // (0 8 9)(a b) becomes (1 9 10)(a b) while a and b stay.
    const struct {
        std::string task, answer;
        Permutation::Reading reading;
        Diagnosis diagnosis;
        std::string message;
    } cases[] = {
        {"(1 2 3)(3 4 5)", "(1 2 4 5 3)", Right, Diagnosis::Convention,
         "hai composto da sinistra a destra, ma nel compito agisce per primo il fattore più a destra"},
        {"(1 2 3)(3 4 5)", "(1 2 3 4 5)", Left, Diagnosis::Convention,
         "hai composto da destra a sinistra, ma nel compito agisce per primo il fattore più a sinistra"},
        // (1 3 2) is both the other reading and the inverse: the first
        // diagnosis is given.
        {"(1 2)(2 3)", "(1 3 2)", Right, Diagnosis::Convention,
         "hai composto da sinistra a destra, ma nel compito agisce per primo il fattore più a destra"},
        {"(1 2 3 4)", "(1 4 3 2)", Right, Diagnosis::Inverse, "hai scritto l'inversa del risultato"},
        {"(1 2 3 4)(5 6 7)", "(4 3 2 1)(5 7 6)", Right, Diagnosis::Inverse,
         "hai scritto l'inversa del risultato"},
        {"(1 2 3)(4 5 6)", "(1 3 2)(4 5 6)", Right, Diagnosis::ReversedCycle,
         "hai percorso al contrario il ciclo (1 2 3), che nella risposta è (1 3 2)"},
        {"(1 2 3)(4 5 6 7)", "(1 2 3)(4 7 6 5)", Right, Diagnosis::ReversedCycle,
         "hai percorso al contrario il ciclo (4 5 6 7), che nella risposta è (4 7 6 5)"},
        {"(1 2 3 4)", "(1 2 4)", Right, Diagnosis::MissingPoint, "hai lasciato fuori dai cicli il punto 3"},
        {"(1 2 3 4)(5 6)", "(1 3)", Right, Diagnosis::MissingPoint,
         "hai lasciato fuori dai cicli i punti 2, 4, 5 e 6"},
        {"(1 2 3)", "(0 1 2)", Right, Diagnosis::ZeroBased, "hai contato da 0 invece che da 1"},
        {"(1 9 10)(a b)", "(0 8 9)(a b)", Right, Diagnosis::ZeroBased, "hai contato da 0 invece che da 1"},
        {"(0 1)(2 3)", "(1 2)(3 4)", Right, Diagnosis::ZeroBased, "hai contato da 1 invece che da 0"},
        {"(1 2 3)", "(1 2)", Right, Diagnosis::MissingPoint, "hai lasciato fuori dai cicli il punto 3"},
        {"(1 2 3)", "(1 3 4)", Right, Diagnosis::Other,
         "la permutazione scritta non è il risultato del compito"},
        // The identity leaves out every point, which is no missing point.
        {"(1 2 3)", "()", Right, Diagnosis::Other, "la permutazione scritta non è il risultato del compito"},
        // Points the task fixes moved: nothing left out.
        {"(1 2 3)", "(1 2 3)(4 5)", Right, Diagnosis::Other,
         "la permutazione scritta non è il risultato del compito"},
        // Words do not shift.
        {"(a b c)", "(a c b d)", Right, Diagnosis::Other,
         "la permutazione scritta non è il risultato del compito"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task + " -> " + c.answer);
        const auto verdict = Check(c.task, c.answer, c.reading);
        ASSERT_TRUE(verdict.Ok()) << verdict.Error().Message;
        EXPECT_EQ(verdict->Verdict, Verdict::Wrong);
        EXPECT_EQ(verdict->Diagnosis, c.diagnosis);
        // Only the start is compared, because after the semicolon the message goes on with the
        // first wrong element, which the next test covers.
        EXPECT_THAT(verdict->Message, testing::StartsWith("Risposta sbagliata: " + c.message + "; "));
        // Notes on the form are not mixed with a mistake in the value.
        EXPECT_TRUE(verdict->Notes.empty());
        // Present under each diagnosis, Other included, so even an answer without a recognised
        // mistake is shown a concrete point that goes wrong.
        EXPECT_TRUE(verdict->FirstWrong);
    }
}

// Besides a diagnosis, a wrong answer gets the least element with a wrong image and the way that
// element takes through the task's factors.
TEST(PermutationCheckTest, FirstWrongElementAndItsStepsThroughTheTask)
{
    // Right to left, (2 3) acts first: 1 stays, then goes to 2.
    const auto verdict = Check("(1 2)(2 3)", "(1 3 2)");
    ASSERT_TRUE(verdict.Ok());
    // Refers into verdict, which must stay alive while wrong is used.
    const WrongElement& wrong = *verdict->FirstWrong;
    EXPECT_EQ(wrong.Element, "1");
    EXPECT_EQ(wrong.GivenImage, "3");
    EXPECT_EQ(wrong.ExpectedImage, "2");
    // The values are the starting point and then the point after each factor in acting order, so
    // two factors give three values.
    EXPECT_EQ(wrong.Trace.Values, (std::vector<std::string>{"1", "1", "2"}));
    // Each pair is what one factor receives and returns, in acting order; the pair after the >
    // sign is the start and the end of the whole way.
    EXPECT_EQ(wrong.Trace.Text, "1 1   1 2   >  1 2");
    EXPECT_THAT(
        verdict->Message,
        testing::EndsWith("il primo elemento con l'immagine sbagliata è 1: la risposta lo manda in 3, "
                          "il compito in 2"));

    // Left to right the factors act in written order; powers and names are
    // one factor each; the first wrong element is the least in natural
    // order, integers before words.
    workbench::Bench bench;
    // The reading has to be set before the bench is evaluated, since the rows and the check are to
    // agree on it.
    bench.Reading = Left;
    bench.Rows = {{"a", "(x y)"}, {"b", "(1 2 3)"}};
    const workbench::BenchResults results = workbench::EvaluateBench(bench);
    // Left to right the task is (1 x y 3 2). The answer drops 2, so both 2 and 3 get wrong images:
    // 2 should go to 1 and 3 to 2. The least of them is 2.
    const auto named = CheckPermutation({"a b^2 (3 x)", "(1 x y 3)", {}}, Setting(bench, results));
    ASSERT_TRUE(named.Ok()) << named.Error().Message;
    // a, then b^2 = (1 3 2), then (3 x): 1 -> 1 -> 3 -> x.
    EXPECT_EQ(named->ExpectedText, "(1 x y 3 2)");
    EXPECT_EQ(named->FirstWrong->Element, "2");
    // b^2 gives one pair and not two: 2 stays under a, goes to 1 under b^2, and 1 stays under (3
    // x).
    EXPECT_EQ(named->FirstWrong->Trace.Text, "2 2   2 1   1 1   >  2 1");
    // Deleting 2 from (1 x y 3 2) leaves exactly the answer (1 x y 3).
    EXPECT_EQ(named->Diagnosis, Diagnosis::MissingPoint);
}

// Task texts accept the bench's whole notation, names of rows included, unlike answers, which must
// be written in cycles.
TEST(PermutationCheckTest, TasksReadLikeTheBench)
{
    workbench::Bench bench;
    // Row c lacks its closing bracket on purpose. The tasks that do not name it must still work,
    // and the one that does must be refused.
    bench.Rows = {{"a", "(1 2 3)"}, {"b", "(3 4)"}, {"c", "(1 2"}};
    bench.Degree = 6;
    const workbench::BenchResults results = workbench::EvaluateBench(bench);
    const Setting setting(bench, results);
    // Square brackets have three senses here: with a comma a commutator, with factors a group,
    // with the images in a row a one-line form. Right to left, a b is (1 2 3 4), so its square (1
    // 3)(2 4) times b is (1 3 2 4). The huge exponent, 2^63 - 1, leaves remainder 1 on division by
    // 3, so the power is a itself.
    const struct {
        std::string task, answer;
    } right[] = {
        {"a b", "(1 2 3 4)"},
        {"a^-1", "(1 3 2)"},
        {"[a, b]", "(2 4 3)"},
        {"[2 3 1]", "(1 2 3)"},
        {"a * b^0 · id", "(1 2 3)"},
        {"[a b]^2 b", "(1 3 2 4)"},
        {"a^9223372036854775807", "(1 2 3)"},
    };
    for (const auto& c : right) {
        SCOPED_TRACE(c.task);
        const auto verdict = CheckPermutation({c.task, c.answer, {}}, setting);
        ASSERT_TRUE(verdict.Ok()) << verdict.Error().Message;
        // Expecting Right and not RightBut requires each answer in the table to be in the textbook
        // form already.
        EXPECT_EQ(verdict->Verdict, Verdict::Right) << verdict->Message;
        // The bench's points, 1..6 with them, are the check's.
        EXPECT_EQ(verdict->Expected.Size(), 6u);
    }
    // The broken row is reported as a fault of the task, at the place where the task names it:
    // position 2 in "a c".
    const auto refused = CheckPermutation({"a c", "()", {}}, setting);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error(), base::Fault("La permutazione c ha un errore", "compito", 2));
}

// Each fault says whether the task or the answer is to blame and where, counting characters from
// 0.
TEST(PermutationCheckTest, FaultsNameTheirFieldAndPlace)
{
    std::string many;
    // Builds 256 one-point cycles, exactly the limit, so the task is accepted by itself and one
    // further point goes over.
    for (int point = 1; point <= 256; ++point)
        many += "(" + std::to_string(point) + ")";
    // An unclosed cycle is reported at its opening bracket, an unexpected factor at its first
    // character. The last row shows that task and answer share one set of points: x is the 257th,
    // so the fault falls on the answer at position 3.
    const struct {
        std::string task, answer;
        base::Fault fault;
    } cases[] = {
        {"(1 2", "(1 2)", {"Manca la parentesi tonda che chiude il ciclo", "compito", 0}},
        {"(1 2)", "(1 2", {"Manca la parentesi tonda che chiude il ciclo", "risposta", 0}},
        {"(1 2)", "  ", {"Manca la risposta", "risposta", 0}},
        {"(1 2)", "(1 2)^2", {"La risposta va scritta in cicli, come (1 2 3)(4 5)", "risposta", 5}},
        {"(1 2)", "(1 2) a", {"La risposta va scritta in cicli, come (1 2 3)(4 5)", "risposta", 6}},
        {"(1 2)", "[2 1]", {"La risposta va scritta in cicli, come (1 2 3)(4 5)", "risposta", 0}},
        {"(1 2) b", "(1 2)", {"Nessuna permutazione si chiama b", "compito", 6}},
        {many, "(1 x)", {"Troppi elementi: al massimo 256", "risposta", 3}},
    };
    for (const auto& c : cases) {
        // Cut short because one task has more than a thousand characters.
        SCOPED_TRACE(c.task.substr(0, 20) + " -> " + c.answer);
        const auto verdict = Check(c.task, c.answer);
        ASSERT_FALSE(verdict.Ok());
        EXPECT_EQ(verdict.Error(), c.fault);
    }
    // A degree's points count.
    EXPECT_EQ(Check("(1 x)", "(1 x)", Right, 256).Error(),
              base::Fault("Troppi elementi: al massimo 256", "compito", 3));
}

// These codes are fixed strings, separate from the messages; a changed code fails here even if the
// messages stay the same.
TEST(PermutationCheckTest, CataloguesCodes)
{
    EXPECT_EQ(CodeOf(Verdict::RightBut), "corretta_ma");
    // Listed in the order of the enumerators of Diagnosis, since the loop turns each index into a
    // value. Moving or inserting an enumerator means changing this list as well.
    const std::vector<std::string> codes = {"convenzione",    "inversa",   "ciclo_rovesciato",
                                            "punto_mancante", "base_zero", "altro"};
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(CodeOf(static_cast<Diagnosis>(i)), codes[i]);
    EXPECT_EQ(CodeOf(NoteKind::NotDisjoint), "non_disgiunta");
    EXPECT_EQ(CodeOf(AnswerMistake::NoSolution), "nessuna_soluzione");
}

}  // namespace
