// ciclomastro-cli --verifica and --esercizi: what they write, how they end,
// and their usage errors.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <string>
#include <vector>

#include "tests/cli/cli_process.h"

namespace {

// One row of the table: a command line, and the texts and exit status it must lead to. An empty
// Output or Error has a meaning of its own, which the test decides.
struct RunCase {
    // Becomes part of the test's name, so two rows must still differ once their punctuation has
    // turned into underscores.
    const char* Name;
    // Passed on without a shell, so parentheses, spaces and a line break inside one argument
    // arrive unchanged.
    std::vector<std::string> Arguments;
    std::string Output;
    std::string Error;
    // In these rows 0 goes with a right answer or a written sheet, 1 with a wrong or unreadable
    // answer, 2 with an unreadable task or misused options.
    int Status;
};

// Must stay above Cases, whose rows append it: both are built at start-up, in the order they are
// defined here.
const std::string Usage = " (vedi --help)\n";

// The rightmost factor acts first: in (1 2)(2 3), 1 stays and then goes to 2, 2 goes to 3, and 3
// goes to 2 and then 1, giving (1 2 3). Read left to right, 1 goes to 2 and then 3, giving (1 3
// 2), so that answer is wrong in one row and right in another. Positions in messages count from 1:
// the unclosed parenthesis in "(1 2)(2 3" is character 6.
const RunCase Cases[] = {
    {"a right answer", {"--verifica", "(1 2)(2 3)", "(1 2 3)"}, "Esito: Risposta corretta\n", "", 0},
    {"right but not from its least element",
     {"--verifica", "(1 2)(2 3)", "(2 3 1)"},
     "Esito: Risposta corretta, ma il ciclo (2 3 1) non comincia dal suo elemento minore; nella forma dei "
     "libri: "
     "(1 2 3)\n",
     "",
     0},
    {"the convention mistaken, with the student's steps",
     {"--verifica", "(1 2)(2 3)", "(1 3 2)", "--passaggi", "1 1 2", "--passaggi", "2 3 3\n3 2 1"},
     "Esito: Risposta sbagliata: hai composto da sinistra a destra, ma nel compito agisce per primo il "
     "fattore più a "
     "destra; il primo elemento con l'immagine sbagliata è 1: la risposta lo manda in 3, il compito in 2\n"
     "Diagnosi: convenzione\n"
     "Primo elemento sbagliato: 1: la risposta lo manda in 3, il compito in 2\n"
     "Percorso nel compito: 1 1   1 2   >  1 2\n"
     "Controllo dei passaggi:\n"
     "  riga 1: passaggi giusti\n"
     "  riga 2: passaggi giusti\n"
     "  riga 3: passaggi giusti\n",
     "",
     1},
    {"read left to right it is right",
     {"--verifica", "(1 2)(2 3)", "(1 3 2)", "--sinistra-destra"},
     "Esito: Risposta corretta\n",
     "",
     0},
    {"a task that cannot be read",
     {"--verifica", "(1 2)(2 3", "(1 2 3)"},
     "Esito: Manca la parentesi tonda che chiude il ciclo (compito, carattere 6)\n",
     "ciclomastro-cli: Manca la parentesi tonda che chiude il ciclo (compito, carattere 6)\n",
     2},
    {"an answer that cannot be read, as JSON",
     {"--verifica", "(1 2)", "(1 2", "--json"},
     R"j({"compito":"(1 2)","risposta":"(1 2","errore":"Manca la parentesi tonda che chiude il ciclo )j"
     R"j((risposta, carattere 1)"})j"
     "\n",
     "",
     1},
    {"--verifica wants two texts", {"--verifica", "(1 2)"}, "", "", 2},
    {"--passaggi alone",
     {"--passaggi", "1 2"},
     "",
     "ciclomastro-cli: --passaggi vale solo con --verifica o --esercizi" + Usage,
     2},
    {"a sheet's JSON",
     {"--esercizi", "1", "--tipi", "ordine", "--seme", "3", "--formato", "json"},
     "",
     "",
     0},
    {"too many exercises",
     {"--esercizi", "1001"},
     "",
     "ciclomastro-cli: Il numero di esercizi va da 1 a 1000" + Usage,
     2},
    {"an unknown kind", {"--esercizi", "2", "--tipi", "prodotto,dado"}, "", "", 2},
    {"an unknown format", {"--esercizi", "2", "--formato", "pdf"}, "", "", 2},
    {"--seme alone", {"--seme", "4"}, "", "ciclomastro-cli: --seme vale solo con --esercizi" + Usage, 2},
    {"--esercizi with texts",
     {"--esercizi", "2", "(1 2)"},
     "",
     "ciclomastro-cli: --esercizi non analizza testi: togli \"(1 2)\"" + Usage,
     2},
};

class CheckAndSheetRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(CheckAndSheetRunTest, WritesAndEndsAsExpected)
{
    const RunCase& c = GetParam();
    const TCliRun run = RunCli(c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    // Where the case gives no text, the output is checked by the tests
    // below, or only said to be there.
    if (!c.Output.empty()) {
        EXPECT_EQ(run.Output, c.Output);
    }
    // With status 0 or 1 an empty Error demands a silent standard error. With status 2 it leaves
    // the wording open, as for an unknown format, but some message must be there.
    if (!c.Error.empty() || c.Status != 2) {
        EXPECT_EQ(run.Error, c.Error);
    } else {
        EXPECT_FALSE(run.Error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, CheckAndSheetRunTest, testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    // GoogleTest takes only letters, digits and underscores here, so "--seme alone" becomes
    // "__seme_alone".
    for (const char c : std::string(info.param.Name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// The same options and seed give the same sheet; its JSON holds what was
// asked for.
TEST(SheetRun, SeededSheetsRepeatAndHoldWhatWasAsked)
{
    const std::vector<std::string> arguments{
        "--esercizi", "5",      "--tipi", "potenza,coniugato", "--grado",   "7",   "--livello",
        "3",          "--seme", "42",     "--sinistra-destra", "--formato", "json"};
    const TCliRun first = RunCli(arguments);
    // Stops here on failure, since parsing an empty or broken output would throw.
    ASSERT_EQ(first.Status, 0) << first.Error;
    EXPECT_EQ(RunCli(arguments).Output, first.Output);
    const nlohmann::json sheet = nlohmann::json::parse(first.Output);
    EXPECT_EQ(sheet["seme"], 42);
    EXPECT_EQ(sheet["opzioni"]["convenzione"], "sinistra-destra");
    ASSERT_EQ(sheet["esercizi"].size(), 5u);
    // Either kind will do for an exercise; that both turn up is not required.
    for (const nlohmann::json& exercise : sheet["esercizi"])
        EXPECT_TRUE(exercise["tipo"] == "potenza" || exercise["tipo"] == "coniugato") << exercise["tipo"];
    // For the other formats only a successful end is checked, not the text.
    for (const char* format : {"testo", "markdown", "latex", "moodle"})
        EXPECT_EQ(RunCli({"--esercizi", "3", "--formato", format}).Status, 0) << format;
}

}  // namespace
