// The sheet's formats and one's own product written out: what each must
// hold, and what would break the tool that reads it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exercises/product_work.h"
#include "exercises/sheet.h"
#include "exercises/sheet_output.h"

using namespace exercises;
using testing::HasSubstr;
using testing::Not;

namespace {

// Counts matches that do not overlap, since each search resumes after the end of the last match:
// six backticks in a row hold "```" twice. The piece must not be empty, or the search would find
// the same place for ever.
std::size_t Occurrences(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// Unicode that pdflatex's UTF-8 input does not know, outside the formulas
// it must have become.
void ExpectOnlyKnownUnicode(const std::string& latex)
{
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every sign that slipped
    // through.
    for (const char* sign : {"σ", "π", "⁻", "₁", "₂", "∈", "⟨", "⟩", "…", "−", "·", "→"})
        EXPECT_THAT(latex, Not(HasSubstr(sign))) << sign;
}

// Braces balance, escaped ones aside: a stray one stops pdflatex.
void ExpectBalancedBraces(const std::string& latex)
{
    int depth = 0;
    for (std::size_t i = 0; i < latex.size(); ++i) {
        // A backslash takes the next character with it, so \{ and \} are not counted, while in \\{
        // the second backslash is the skipped one and the brace counts.
        if (latex[i] == '\\') {
            ++i;
            continue;
        }
        depth += latex[i] == '{';
        depth -= latex[i] == '}';
        // Checked at every character, because "}{" ends at depth 0 and is still wrong. A failure
        // leaves only this helper, not the test that called it, and prints up to 120 characters
        // starting 80 before the spot.
        ASSERT_GE(depth, 0) << latex.substr(i > 80 ? i - 80 : 0, 120);
    }
    EXPECT_EQ(depth, 0);
}

class SheetFormatsTest : public testing::Test {
protected:
    // Builds a new sheet for each test. Kinds left empty brings in all fourteen kinds, as the JSON
    // test expects, so 28 exercises are two for each kind. The JSON test repeats the count,
    // degree, level and seed literally, so a change here needs one there.
    void SetUp() override
    {
        sheet_ = MakeSheet({.Count = 28, .Kinds = {}, .Degree = 8, .Level = 3, .Seed = 12}).Value();
    }

    Sheet sheet_;
};

TEST_F(SheetFormatsTest, MarkdownAndTextHoldEveryExerciseTwice)
{
    for (const Format format : {Format::Markdown, Format::Text}) {
        const std::string text = WriteSheet(sheet_, format);
        for (const Exercise& exercise : sheet_.Exercises) {
            // The line break ends the number: without it "Esercizio 1" would also be found in
            // "Esercizio 12" and the count of two, once as exercise and once in the key, would be
            // wrong.
            const std::string heading = "Esercizio " + std::to_string(exercise.Number) + "\n";
            EXPECT_EQ(Occurrences(text, heading), 2u) << heading;
            // An answer is either a list of solutions, each of which must appear, or something
            // that AnswerText turns into one string.
            if (const auto* solutions = std::get_if<std::vector<std::string>>(&exercise.Answer)) {
                for (const std::string& solution : *solutions)
                    EXPECT_THAT(text, HasSubstr(solution));
            } else {
                EXPECT_THAT(text, HasSubstr(AnswerText(exercise)));
            }
        }
        // The key comes after every exercise.
        EXPECT_GT(text.find("Soluzioni"),
                  text.rfind("Esercizio " + std::to_string(sheet_.Exercises.size()) + "\n",
                             text.find("Soluzioni")));
    }
    const std::string markdown = WriteSheet(sheet_, Format::Markdown);
    // Fences open and close with the same mark, so an odd number means a block left open.
    EXPECT_EQ(Occurrences(markdown, "```") % 2, 0u);
    EXPECT_THAT(markdown, HasSubstr("\n## Soluzioni\n"));
}

TEST_F(SheetFormatsTest, LatexIsOneDocumentTheKeyOnItsOwnPages)
{
    const std::string latex = WriteSheet(sheet_, Format::Latex);
    EXPECT_TRUE(latex.starts_with("\\documentclass"));
    EXPECT_TRUE(latex.ends_with("\\end{document}\n"));
    EXPECT_THAT(latex, HasSubstr("\\usepackage[italian]{babel}"));
    EXPECT_THAT(latex, HasSubstr("\\clearpage\n\n\\section*{Soluzioni}"));
    EXPECT_EQ(Occurrences(latex, "\\begin{verbatim}"), Occurrences(latex, "\\end{verbatim}"));
    // An odd number of dollar signs means a formula left open. The count takes in escaped ones
    // too.
    EXPECT_EQ(Occurrences(latex, "$") % 2, 0u);
    ExpectOnlyKnownUnicode(latex);
    ExpectBalancedBraces(latex);
}

TEST_F(SheetFormatsTest, JsonKeepsItsKeysInOrder)
{
    // The ordered variant keeps the keys as the text has them; plain nlohmann::json would sort
    // them and the order could not be checked.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(WriteSheet(sheet_, Format::Json));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"seme", "opzioni", "esercizi"}));
    EXPECT_EQ(json.at("seme"), 12);
    // Comparing the dump checks names, values, types and order of the options at once, the empty
    // Kinds having become the full list.
    EXPECT_EQ(json.at("opzioni").dump(),
              R"({"esercizi":28,"tipi":["prodotto","inversa","potenza","ordine","parita","tipo_ciclico",)"
              R"("coniugato","coniugante","equazione","radice","commutatore","ordine_gruppo","appartenenza",)"
              R"("conta_ordine"],"grado":8,"livello":3,"convenzione":"destra-sinistra"})");
    ASSERT_EQ(json.at("esercizi").size(), 28u);
    for (const auto& exercise : json.at("esercizi")) {
        // The vector is shared with the check of the outer keys and by all exercises, so it is
        // emptied before each one.
        keys.clear();
        for (const auto& [key, value] : exercise.items())
            keys.push_back(key);
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"numero", "tipo", "testo", "dati", "risposta", "svolgimento"}));
    }
}

TEST(ProductWorkTest, TheMainWindowsProductWrittenOut)
{
    // The right factor acts first: 3 goes to 2 by (2 3), then to 1 by (1 2), which is the step "3
    // 2   2 1   >  3 1". Likewise 1 goes to 2 and 2 to 3, hence (1 2 3). Its images 2 3 1 hold two
    // inversions, 2 before 1 and 3 before 1.
    const base::Outcome<std::string> markdown = WriteProductWork("(1 2)(2 3)", WorkFormat::Markdown);
    ASSERT_TRUE(markdown.Ok());
    // The analysis's steps, disjoint cycles, parity and order, then the
    // details.
    for (const char* piece :
         {"### Passaggi", "```text\n1 1   1 2   >  1 2\n2 3   3 3   >  2 3\n3 2   2 1   >  3 1\n```",
          "Cicli disgiunti: `(1 2 3)`", "Parità: Pari", "Ordine: 3", "Forma canonica: `(1 2 3)`",
          "Inversa: `(1 3 2)`", "Tipo ciclico: `[3]`", "Trasposizioni: `(1 3)(1 2)`, 2", "Inversioni: 2",
          "`(1 3 2)`, di ordine 3"})
        EXPECT_THAT(*markdown, HasSubstr(piece));

    // In S_5 the fixed points join the details.
    const base::Outcome<std::string> latex = WriteProductWork("(1 4)(2 5)", WorkFormat::Latex, 5);
    ASSERT_TRUE(latex.Ok());
    // Degree 5 adds the element 3, which the text does not name: it gives the last 1 of the cycle
    // type and the column 3 over 3.
    EXPECT_THAT(*latex, HasSubstr("Tipo ciclico: $[2,\\;2,\\;1]$"));
    EXPECT_THAT(*latex, HasSubstr("elementi fissi: $3$"));
    EXPECT_THAT(*latex, HasSubstr("\\begin{verbatim}\n1 2 3 4 5\n4 5 3 1 2\n\\end{verbatim}"));
    ExpectOnlyKnownUnicode(*latex);
    ExpectBalancedBraces(*latex);

    // Elements with LaTeX's special characters are set as text.
    const base::Outcome<std::string> special = WriteProductWork("(a_1 b#)(c%)", WorkFormat::Latex);
    ASSERT_TRUE(special.Ok());
    // Underscore, hash and percent sign each get a backslash, and the product stands in \texttt
    // instead of a formula.
    EXPECT_THAT(*special, HasSubstr("Il prodotto \\texttt{(a\\_1 b\\#)(c\\%)}"));
    ExpectBalancedBraces(*special);
}

TEST(ProductWorkTest, ARefusedTextGivesTheAnalysisMessage)
{
    const base::Outcome<Document> open = ProductWork("(1 2");
    ASSERT_FALSE(open.Ok());
    EXPECT_EQ(open.Error().Message, "Manca una parentesi chiusa");
    EXPECT_FALSE(WriteProductWork("1 2)", WorkFormat::Text).Ok());
    // The two values just outside the accepted range, one at each end.
    for (const std::int32_t degree : {-1, algebra::MaxDegree + 1})
        EXPECT_EQ(ProductWork("(1 2)", degree).Error(), base::Fault("Il grado va da 0 a 256", "grado"));
}

// The empty product is the identity, with no steps and no empty formula.
TEST(ProductWorkTest, TheEmptyProduct)
{
    const base::Outcome<std::string> latex = WriteProductWork("", WorkFormat::Latex);
    ASSERT_TRUE(latex.Ok());
    EXPECT_THAT(*latex, HasSubstr("Il prodotto $()$"));
    EXPECT_THAT(*latex, HasSubstr("Cicli disgiunti: $()$"));
    // Two dollar signs together would be an empty formula, which TeX reads as the start of a
    // displayed one.
    EXPECT_THAT(*latex, Not(HasSubstr("$$")));
    EXPECT_THAT(*latex, Not(HasSubstr("\\begin{verbatim}")));
}

}  // namespace
