/*
 * Checks a whole run of the analysis through a view that records the calls it receives. Each test
 * passes a text to Run, then looks at the order of the calls, the values left on the view or the
 * product returned. An accepted text replaces all the results, while a refused one changes the
 * status and leaves the rest as it was. The view is kept between runs within a test, so the tests
 * can follow a sequence of edits.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

using testing::ElementsAre;

// Both ends are included: Numbers(16, 31) names 16 elements.
std::string Numbers(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += (i > from ? " " : "") + std::to_string(i);
    return text;
}

// What the window shows besides the status.
struct TResults {
    std::vector<std::string> steps;
    std::string disjoint, parity, order;
    bool operator==(const TResults&) const = default;
};

// The status is left out on purpose: it changes on a refused run, while these four must compare
// equal before and after.
TResults Shown(const TRecordingView& view)
{
    return {view.Steps, view.DisjointText, view.ParityText, view.OrderText};
}

using AnalysisRunTest = AnalysisTest;

TEST_F(AnalysisRunTest, AnAcceptedRunClearsTheStepsThenWritesEveryResult)
{
    // The status is set before the text is read, so a refusal overwrites it with a second
    // SetStatus. The steps are cleared only once the text is accepted.
    Run("(1 2)(2 3)");
    EXPECT_THAT(View.Calls, ElementsAre("SetStatus: Nessun errore", "GetSourceText", "ClearSteps",
                                        "AddStepLine: 1 1   1 2   >  1 2", "AddStepLine: 2 3   3 3   >  2 3",
                                        "AddStepLine: 3 2   2 1   >  3 1", "SetDisjointText: (1 2 3) ",
                                        "SetParityText: Pari", "SetOrderText: 3"));
}

TEST_F(AnalysisRunTest, AnEmptyTextIsAcceptedWithNoSteps)
{
    for (const std::string text : {"", " ", "\t \t", "()()"}) {
        Run(text);
        EXPECT_THAT(View.Calls, ElementsAre("SetStatus: Nessun errore", "GetSourceText", "ClearSteps",
                                            "SetDisjointText: ", "SetParityText: Pari", "SetOrderText: 1"));
    }
}

TEST_F(AnalysisRunTest, ARefusedRunWritesOnlyTheStatus)
{
    // The limit counts distinct elements over the whole product: 1 to 16 and 16 to 31 share one
    // element, which makes 16 + 16 - 1 = 31, one too many.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"(1 2", "Manca una parentesi chiusa"},
        {"1 2)", "Manca una parentesi aperta"},
        {"((1))", "Esiste una parentesi nidificata"},
        {"(1 2 1)", "Una delle permutazioni e' scorretta"},
        {"(1 2 3)(1 2 1)", "Una delle permutazioni e' scorretta"},
        {"(" + Numbers(1, 30) + ")(31)", "Troppi elementi distinti"},
        {"(" + Numbers(1, 16) + ")(" + Numbers(16, 31) + ")", "Troppi elementi distinti"},
        // The cycle check comes first.
        {"(" + Numbers(1, 30) + ")(31 32 31)", "Una delle permutazioni e' scorretta"},
        // The reader's messages come before the cycle check's, whatever the
        // order in the text.
        {"(1 2 1)(" + std::string(31, 'x') + ")", "Gli elementi sono troppo lunghi"},
    };
    // An accepted run first puts real values on the view; against a blank one, a refused run that
    // cleared the results could go unnoticed.
    Run("(a b)");
    const TResults before = Shown(View);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Run(c.text);
        EXPECT_THAT(View.Calls,
                    ElementsAre("SetStatus: Nessun errore", "GetSourceText", "SetStatus: " + c.message));
        EXPECT_EQ(Shown(View), before);
    }
}

TEST_F(AnalysisRunTest, ThirtyDistinctElementsAreAccepted)
{
    // The groups share only 16, so there are 16 + 15 - 1 = 30 distinct elements, exactly the
    // limit. Two cycles with one common element multiply to a single cycle, here of length 30,
    // hence the order.
    Run("(" + Numbers(1, 16) + ")(" + Numbers(16, 30) + ")");
    EXPECT_EQ(View.Status, "Nessun errore");
    EXPECT_EQ(View.Steps.size(), 30u);
    EXPECT_EQ(View.OrderText, "30");
}

TEST_F(AnalysisRunTest, TypingFollowsEveryKeystroke)
{
    // No text has been accepted yet, so the unfinished ones must leave the view as it started.
    const TResults atStart = Shown(View);
    for (const std::string text : {"(", "(1", "(1 ", "(1 2"}) {
        Run(text);
        EXPECT_EQ(View.Status, "Manca una parentesi chiusa");
        EXPECT_EQ(Shown(View), atStart);
    }
    Run("(1 2)");
    EXPECT_EQ(View.Status, "Nessun errore");
    EXPECT_EQ(Shown(View), (TResults{{"1 2   >  1 2", "2 1   >  2 1"}, "(1 2) ", "Dispari", "2"}));
}

TEST_F(AnalysisRunTest, DeletingAndRetypingAParenthesisRestoresTheResults)
{
    Run("(1 2)(2 3)");
    const TResults accepted = Shown(View);
    Run("(1 2)(2 3");
    EXPECT_EQ(View.Status, "Manca una parentesi chiusa");
    EXPECT_EQ(Shown(View), accepted);
    Run("(1 2)(2 3)");
    EXPECT_EQ(View.Status, "Nessun errore");
    EXPECT_EQ(Shown(View), accepted);
}

TEST_F(AnalysisRunTest, AnAcceptedTextAfterARefusedOneReplacesEverything)
{
    Run("(1 2)(3 4)");
    Run("(1 2 1)");
    Run("(x y z)");
    EXPECT_EQ(View.Status, "Nessun errore");
    EXPECT_EQ(Shown(View),
              (TResults{{"x y   >  x y", "y z   >  y z", "z x   >  z x"}, "(x y z) ", "Pari", "3"}));
    Run("");
    EXPECT_EQ(Shown(View), (TResults{{}, "", "Pari", "1"}));
}

TEST_F(AnalysisRunTest, GivesTheAcceptedProductAndNothingForARefusedOne)
{
    const std::optional<Product> product = Run("(1 2)(3 4)(5 6)");
    ASSERT_TRUE(product.has_value());
    using Groups = std::vector<std::vector<std::string>>;
    EXPECT_EQ(GroupsOf(product->Source), (Groups{{"1", "2"}, {"3", "4"}, {"5", "6"}}));
    // The cycles follow the pool, not the text. The order fits a pool whose last element fills
    // each freed slot: taking 1 and 2 from 1 2 3 4 5 6 leaves 6 5 3 4, so 6 opens the next cycle.
    EXPECT_EQ(GroupsOf(product->Disjoint), (Groups{{"1", "2"}, {"6", "5"}, {"4", "3"}}));
    // Three transpositions make an odd product, and disjoint pairs have order 2.
    EXPECT_FALSE(product->EvenParity);
    EXPECT_EQ(product->Order, 2);

    EXPECT_EQ(GroupsOf(Run("")->Disjoint), Groups{});
    EXPECT_FALSE(Run("(1 2 1)").has_value());
    EXPECT_FALSE(Run("(1 2").has_value());
}

TEST_F(AnalysisRunTest, HighBytesAreElementCharacters)
{
    // These bytes are negative where char is signed and are not valid UTF-8 here, yet they must be
    // kept unchanged and not be taken for blanks.
    Run("(\xe0 \xe8)(\xe8 \xff)");
    EXPECT_EQ(View.Status, "Nessun errore");
    EXPECT_EQ(View.DisjointText, "(\xe0 \xe8 \xff) ");
}

}  // namespace
