// The bench's notation: what each construct means, and each refusal with
// where it lies.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "workbench/bench.h"
#include "workbench/notation.h"

using namespace algebra;
using namespace workbench;

namespace {

using testing::HasSubstr;

// The canonical form of text evaluated alone in a bench, or its error.
std::string ValueOf(const std::string& text, Permutation::Reading reading = Permutation::Reading::RightToLeft)
{
    Bench bench;
    bench.Reading = reading;
    bench.Expressions = {text};
    // The result is copied because the bench's results are a temporary that ends with this
    // statement; a reference into them would dangle. The error's position is dropped here, and the
    // tests that need it call ParseNotation themselves.
    const ExpressionResult result = EvaluateBench(bench).Expressions.at(0);
    return result ? result->CanonicalText : "errore: " + result.Error().Message;
}

// Square brackets have three readings. Numbers alone are one-line notation, with or without
// commas, so [3, 1, 2] is not a commutator; two terms around a comma are a commutator; the rest is
// grouping. A power binds only to the term just before it: (1 2)²(3 4) leaves (3 4).
TEST(NotationTest, ReadsEachConstruct)
{
    // The two huge exponents are the ends of the 64-bit range. 2^63 is 2 modulo 6, so the lower
    // end acts on a 6-cycle as the power -2, giving (1 5 3)(2 6 4), and the upper end as the power
    // 1. The lower end has no positive counterpart in 64 bits, so negating it first would
    // overflow.
    const struct {
        std::string text;
        // Compared whole, so an expected error needs its full message after "errore: ".
        std::string value;
    } cases[] = {
        {"(1 2 3)", "(1 2 3)"},
        {"(1,2,3)", "(1 2 3)"},  // GAP's commas
        {"(1, 2, 3)(4,5)", "(1 2 3)(4 5)"},
        {"()", "()"},
        {"(7)", "()"},
        {"id", "()"},
        {"(1 2)(2 3)", "(1 2 3)"},  // the rightmost acts first
        {"(1 2)*(2 3)", "(1 2 3)"},
        {"(1 2)·(2 3)", "(1 2 3)"},
        {"(1 2 3)^2", "(1 3 2)"},
        {"(1 2 3)^-1", "(1 3 2)"},
        {"(1 2 3)^(-1)", "(1 3 2)"},
        {"(1 2 3) ^ +4", "(1 2 3)"},
        {"(1 2 3 4 5 6)^-9223372036854775808", "(1 5 3)(2 6 4)"},
        {"(1 2 3 4 5 6)^9223372036854775807", "(1 2 3 4 5 6)"},
        {"[(1 2)(2 3)]^2", "(1 3 2)"},
        {"[[[(1 2 3)]]]", "(1 2 3)"},
        {"[3 1 2]", "(1 3 2)"},  // 1 goes to 3, 3 to 2, 2 to 1
        {"[3, 1, 2]", "(1 3 2)"},
        {"[1]", "()"},
        {"[2 1]^3", "(1 2)"},
        {"[(1 2), (1 3)]", "(1 2 3)"},  // x^-1 y^-1 x y
        {"[(1 2 3), (3 4)]", "(2 4 3)"},
        {"(a b)(b c)", "(a b c)"},
        {"(x1 é 10 9)", "(9 x1 é 10)"},  // natural order: integers, then words by bytes
        {"(1 2)[1 2]", "(1 2)"},
        {"(1^2)", "errore: Carattere '^' non ammesso in un ciclo"},
        // Powers in superscript, after a cycle or a bracket too.
        {"(1 2 3)⁻¹", "(1 3 2)"},
        {"(1 2 3) ²", "(1 3 2)"},
        {"[3 1 2]³", "()"},
        {"[(1 2)(2 3)]⁻⁷", "(1 3 2)"},
        {"(1 2 3 4 5 6 7 8 9 10 11)¹⁰", "(1 11 10 9 8 7 6 5 4 3 2)"},
        {"(1 2 3 4 5)⁰", "()"},
        {"(1 2 3 4 5 6)⁻⁹²²³³⁷²⁰³⁶⁸⁵⁴⁷⁷⁵⁸⁰⁸", "(1 5 3)(2 6 4)"},
        {"(1 2)²(3 4)", "(3 4)"},
        {"(1²)", "errore: Carattere '²' non ammesso in un ciclo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ValueOf(c.text), c.value);
    }
}

// The same text gives inverse results here under the two readings. With (1 2)(2 3) read from the
// left, 1 goes to 2 and then to 3, so (1 3 2); read from the right, 1 stays and then goes to 2, so
// (1 2 3).
TEST(NotationTest, TheReadingDecidesWhichFactorActsFirst)
{
    const auto left = Permutation::Reading::LeftToRight;
    EXPECT_EQ(ValueOf("(1 2)(2 3)", left), "(1 3 2)");
    EXPECT_EQ(ValueOf("(1 2)(1 3)(1 4)", left), "(1 2 3 4)");
    EXPECT_EQ(ValueOf("(1 2)(1 3)(1 4)"), "(1 4 3 2)");
    // Powers and one-line brackets read the same either way; the
    // commutator follows the reading.
    EXPECT_EQ(ValueOf("[3 1 2]^2", left), "(1 2 3)");
    // Under the default reading the same commutator is (2 4 3), as in the table of constructs.
    EXPECT_EQ(ValueOf("[(1 2 3), (3 4)]", left), "(1 3 4)");
}

// Positions are byte offsets, not letters: in "a²² ²" each superscript takes two bytes, so the
// last one stands at 1 + 4 + 1 = 6. An unclosed bracket is reported where it opens, a stray one
// where it stands, and a repeated element at its second appearance.
TEST(NotationTest, RefusesEachFaultWhereItLies)
{
    // Some entries sit just past a limit. The exponents 9223372036854775808 and
    // -9223372036854775809 are one step outside 64 bits. The 100001 blanks are refused for length,
    // at the first byte too many, and not as an empty expression, so length is judged first. An
    // image too big for 64 bits still gets the ordinary out-of-range message.
    const struct {
        std::string text;
        // A part of the message is enough here, since the match is by substring.
        std::string message;
        std::size_t position;
    } cases[] = {
        {"", "Espressione vuota", 0},
        {"   ", "Espressione vuota", 0},
        {"(1 2", "Manca la parentesi tonda che chiude il ciclo", 0},
        {"a (1 2 (3)", "non può contenere", 7},
        {"(1 2))", "Parentesi tonda chiusa senza essere aperta", 5},
        {"a]", "Parentesi quadra chiusa senza", 1},
        {"[a b", "Manca la parentesi quadra di chiusura", 0},
        {"a [[b] c", "Manca la parentesi quadra di chiusura", 2},
        {"[]", "Parentesi quadre vuote", 0},
        {"[ ]^2", "Parentesi quadre vuote", 0},
        {"(1 2 1)", "L'elemento 1 compare due volte nello stesso ciclo", 5},
        {"(1,,2)", "Virgola fuori posto nel ciclo", 3},
        {"(,1)", "Virgola fuori posto nel ciclo", 1},
        {"(1 2 *)", "non ammesso in un ciclo", 5},
        {"a, b", "Virgola fuori posto", 1},
        {"[a, b, c]", "due soli termini", 5},
        {"[, b]", "Manca il primo termine del commutatore", 1},
        {"[a, ]", "Manca il secondo termine del commutatore", 4},
        {"a * * b", "Manca un termine prima del segno di prodotto", 4},
        {"* a", "Manca un termine prima del segno di prodotto", 0},
        {"a b *", "Manca un termine dopo il segno di prodotto", 4},
        {"[a *]", "Manca un termine dopo il segno di prodotto", 3},
        {"^2", "Manca la base della potenza", 0},
        {"a^", "Manca l'esponente dopo ^", 1},
        {"a^x", "Manca l'esponente dopo ^", 1},
        {"a^(2", "Manca la parentesi tonda che chiude l'esponente", 2},
        {"a^9223372036854775808", "Esponente fuori dagli interi a 64 bit", 2},
        {"a^-9223372036854775809", "Esponente fuori dagli interi a 64 bit", 2},
        {"3", "Atteso un nome, un ciclo o una parentesi quadra, non '3'", 0},
        {"a - b", "non '-'", 2},
        {"a → b", "Atteso un nome, un ciclo o una parentesi quadra, non '→'", 2},
        {"a \u00A0b", "Atteso un nome, un ciclo o una parentesi quadra", 2},
        // Superscripts with nothing to raise, or no digit.
        {"⁻¹", "Manca la base della potenza", 0},
        {"a²² ²", "Manca la base della potenza", 6},
        {"a⁻", "Manca l'esponente in apice dopo ⁻", 1},
        {"a⁻b", "Manca l'esponente in apice dopo ⁻", 1},
        {"a⁻⁹²²³³⁷²⁰³⁶⁸⁵⁴⁷⁷⁵⁸⁰⁹", "Esponente fuori dagli interi a 64 bit", 1},
        // Look-alikes of operators: what to type instead.
        {"a ∘ b",
         "Carattere «∘» non ammesso: per il prodotto scrivi * o metti i fattori uno accanto all'altro", 2},
        {"a×b", "Carattere «×» non ammesso: per il prodotto scrivi *", 1},
        {"a⋅b", "Carattere «⋅» non ammesso: per il prodotto scrivi *", 1},
        {"a.b", "Carattere «.» non ammesso: per il prodotto scrivi *", 1},
        {"a^−1", "Carattere «−» non ammesso: per un esponente negativo scrivi -, come in a^-1", 2},
        {"a^(–1)", "Carattere «–» non ammesso: per un esponente negativo scrivi -", 3},
        {"a – b", "Carattere «–» non ammesso: per un esponente negativo scrivi -", 2},
        {"a′", "Carattere «′» non ammesso: un nome ha solo lettere, cifre e _", 1},
        {"aˆ2", "Carattere «ˆ» non ammesso: per una potenza scrivi ^", 1},
        // Bytes that are not UTF-8 are refused where they start.
        {"a \xFF", "Carattere non valido: il testo non è in UTF-8", 2},
        {"α\xCE", "Carattere non valido: il testo non è in UTF-8", 2},
        {"\xC0\xAF", "Carattere non valido: il testo non è in UTF-8", 0},
        {"\xED\xA0\x80", "Carattere non valido: il testo non è in UTF-8", 0},
        {"(1 · 2)", "Carattere '·' non ammesso in un ciclo", 3},
        {"[2]", "Nella notazione su una riga di 1 numero ogni immagine va da 1 a 1", 1},
        {"[1 1]", "Il numero 1 compare due volte nella notazione su una riga", 3},
        {"[0 1]", "ogni immagine va da 1 a 2", 1},
        {"[1 2 99999999999999999999]", "ogni immagine va da 1 a 3", 5},
        {"(" + std::string(31, 'x') + ")", "Elemento troppo lungo: al massimo 30 byte", 1},
        {std::string(31, 'x'), "Nome troppo lungo: al massimo 30 byte", 0},
        {std::string(100001, ' '), "Espressione troppo lunga", 100000},
    };
    for (const auto& c : cases) {
        // Cut to 40 bytes because one of the texts is over 100,000 bytes long.
        SCOPED_TRACE(c.text.substr(0, 40));
        // Only the parser runs, so names such as a and b need no rows, and each refusal is one of
        // syntax, not of an unknown name.
        const auto parsed = ParseNotation(c.text);
        ASSERT_FALSE(parsed.Ok());
        EXPECT_THAT(parsed.Error().Message, HasSubstr(c.message));
        EXPECT_EQ(parsed.Error().Position, c.position);
    }
}

TEST(NotationTest, TakesWhatTheLimitsAllow)
{
    // 30 bytes, 256 elements in one cycle, 100,000 bytes of text.
    EXPECT_TRUE(ParseNotation("(" + std::string(30, 'x') + " y)").Ok());
    // Left open on purpose: closing it gives 256 elements, which pass, and adding 257 first gives
    // one too many.
    std::string cycle = "(";
    for (int point = 1; point <= 256; ++point)
        cycle += std::to_string(point) + " ";
    EXPECT_TRUE(ParseNotation(cycle + ")").Ok());
    EXPECT_THAT(ParseNotation(cycle + "257)").Error().Message, HasSubstr("al massimo 256"));
    // Blanks count towards the length, so this text is nearly all blanks and still has to parse as
    // the identity.
    std::string longest(MaxExpressionBytes - 3, ' ');
    EXPECT_TRUE(ParseNotation(longest + "id").Ok());
}

// Nesting is bounded only by the length of the text. Code that called itself once per bracket
// could run out of stack here, so parsing and evaluation must both cope with tens of thousands of
// levels.
TEST(NotationTest, BracketsNestAsDeepAsTheTextAllows)
{
    // The brackets and id take 2 * depth + 2 bytes, which is MaxExpressionBytes - 2.
    const std::size_t depth = MaxExpressionBytes / 2 - 2;
    const std::string deep = std::string(depth, '[') + "id" + std::string(depth, ']');
    EXPECT_EQ(ValueOf(deep), "()");
    std::string unclosed;
    // Each round adds 7 bytes and opens one more bracket, and the loop stops while the text is
    // still under the limit, so the refusal can't be about length.
    while (unclosed.size() + 7 < MaxExpressionBytes)
        unclosed += "[(1 2) ";
    const auto parsed = ParseNotation(unclosed);
    ASSERT_FALSE(parsed.Ok());
    // Of all the open brackets the innermost is reported; it starts the last 7 bytes.
    EXPECT_EQ(parsed.Error().Position, unclosed.size() - 7);
    // A level costs 9 bytes to open and 1 to close, hence the 10, and the 2 set aside are for id.
    const std::size_t levels = (MaxExpressionBytes - 2) / 10;
    std::string powers;
    for (std::size_t i = 0; i < levels; ++i)
        powers += "[(1 2 3) ";
    powers += "id";
    for (std::size_t i = 0; i < levels; ++i)
        powers += "]";
    // The nest multiplies (1 2 3) by itself once per level. The 3-cycle has order 3, so only
    // levels modulo 3 matters: with 100,000 bytes there are 9,999 levels, a multiple of 3, and the
    // answer is ().
    EXPECT_EQ(ValueOf(powers), levels % 3 == 0 ? "()" : levels % 3 == 1 ? "(1 2 3)" : "(1 3 2)");
}

// CheckRowName and the notation must agree on what a name is; otherwise a row could be accepted
// and then be impossible to use in an expression.
TEST(NotationTest, RowNames)
{
    for (const std::string name :
         {"alpha_2", "B", "α", "σ1", "τ_a", "Ωμέγα", "ж", "é", "ß", "ŀ", "ǅ", "ſ", "ῼ"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CheckRowName(name).Ok());
        // The notation reads the same name.
        const auto parsed = ParseNotation(name + "⁻¹");
        ASSERT_TRUE(parsed.Ok());
        EXPECT_EQ(parsed->Span(parsed->Steps[0].First, parsed->Steps[0].Count), name);
    }
    // The limit counts bytes, not letters: 30 plain letters pass, while the 16 Greek ones in the
    // table below take 32 bytes and are refused.
    EXPECT_TRUE(CheckRowName(std::string(15 * 2, 'a')).Ok());
    const struct {
        std::string name;
        std::string message;
        std::size_t position;
    } cases[] = {
        {"", "Nome vuoto", 0},
        {"2a", "Un nome comincia con una lettera", 0},
        {"_a", "Un nome comincia con una lettera", 0},
        {"×", "Un nome comincia con una lettera", 0},
        {"ab c", "Un nome ha solo lettere, cifre e _", 2},
        {"σ²", "Un nome ha solo lettere, cifre e _", 2},
        {"a·b", "Un nome ha solo lettere, cifre e _", 1},
        {"a\xFF", "Carattere non valido: il testo non è in UTF-8", 1},
        {"\xCE", "Carattere non valido: il testo non è in UTF-8", 0},
        {"id", "Il nome id è l'identità", 0},
        {std::string(31, 'a'), "Nome troppo lungo: al massimo 30 byte", 0},
        {"αβγδεζηθικλμνξο" + std::string("π"), "Nome troppo lungo: al massimo 30 byte", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const base::Outcome<void> check = CheckRowName(c.name);
        ASSERT_FALSE(check.Ok());
        EXPECT_THAT(check.Error().Message, HasSubstr(c.message));
        EXPECT_EQ(check.Error().Position, c.position);
    }
}

// α⁻¹ β α with α acting first sends 1 to 2, then 1, then 3, which gives (1 3). Without blanks the
// superscript still ends the first α, but βα is then read as a single name.
TEST(NotationTest, TextbookNamesAndPowers)
{
    Bench bench;
    bench.Rows = {{"α", "(1 2 3)"}, {"β", "(1 2)"}, {"σ", "[2 3 1]"}};
    bench.Expressions = {"α⁻¹ β α", "α⁻¹βα", "σ³", "βσ", "βαβ", "βx"};
    const BenchResults results = EvaluateBench(bench);
    EXPECT_EQ(results.Expressions[0]->CanonicalText, "(1 3)");
    EXPECT_EQ(results.Expressions[2]->CanonicalText, "()");
    // Several letters are one name: when each of them names a row, the
    // message says how to write their product instead of guessing it.
    const struct {
        // Index into the bench's expressions; 0 and 2 are the ones that succeed.
        std::size_t expression;
        // Compared whole, so βx also checks that no product is suggested when one of the letters,
        // here x, names no row.
        std::string message;
    } refused[] = {
        {1, "Nessuna permutazione si chiama βα: per il prodotto di β e α scrivi β α"},
        {3, "Nessuna permutazione si chiama βσ: per il prodotto di β e σ scrivi β σ"},
        {4, "Nessuna permutazione si chiama βαβ: per il prodotto di β, α e β scrivi β α β"},
        {5, "Nessuna permutazione si chiama βx"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.message);
        const ExpressionResult& result = results.Expressions[r.expression];
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().Message, r.message);
    }
    // The fault lies where βα starts, 7 bytes in: 2 for α, 3 for ⁻ and 2 for ¹.
    EXPECT_EQ(results.Expressions[1].Error().Position, std::string("α⁻¹").size());
}

}  // namespace
