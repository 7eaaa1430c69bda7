/*
 * Checks ciclomastro-cli from the outside, as a process with arguments, standard input, two output
 * streams and an exit status. Most of the checking is a table of runs that one parameterised test
 * passes to RunCli and compares in full. Separate tests cover what a fixed table can't: the help
 * text, JSON for almost every byte value, and an open TCliSession that is written to and read in
 * turn, to show that answers come line by line and that memory stays level. The expected texts
 * that rows share are constants defined before the table, so a change of output format starts
 * there.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/cli/cli_process.h"
#include "version.h"

// ciclomastro-cli as a shell sees it: arguments and standard input in,
// standard output, standard error and the exit status out.

namespace {

// One run: what goes in and everything that must come out. Both streams are compared whole, so a
// row with an empty Output or Error demands silence there.
struct TRunCase {
    // Also the source of the test's name, where every character but letters and digits turns into
    // an underscore. Two names that differ only in punctuation would collide, and GoogleTest
    // refuses duplicates.
    const char* Name;
    std::vector<std::string> Arguments;
    // Given to the program even when Arguments already hold texts; the row "arguments, not
    // standard input" relies on this to show that the input is then ignored.
    std::string Input;
    std::string Output;
    // Usage errors and warnings both land here, so a non-empty Error can go with status 0, as in
    // the row for an element with commas.
    std::string Error;
    // 0 when the texts are accepted, even with a warning; 1 when at least one is refused, even
    // between accepted ones; 2 when the arguments themselves are wrong, and then Output is empty.
    int Status;
};

// The rightmost factor acts first, and each step row follows one element through the factors. For
// 2: (2 3) sends it to 3, (1 2) leaves 3 alone, so the row ends in "2 3". With 1 to 2 and 3 to 1
// the product is (1 2 3). The space after the last cycle is part of the output.
const std::string Product123 = "Stato: Nessun errore\n"
                               "Permutazione in cicli disgiunti: (1 2 3) \n"
                               "Parità: Pari\n"
                               "Ordine: 3\n"
                               "Passaggi:\n"
                               "  1 1   1 2   >  1 2\n"
                               "  2 3   3 3   >  2 3\n"
                               "  3 2   2 1   >  3 1\n";
// A single factor, so each step row has just one pair before the ">". Rows with several texts put
// this after Product123 with a "\n" between, which is the blank line separating results.
const std::string TranspositionAB = "Stato: Nessun errore\n"
                                    "Permutazione in cicli disgiunti: (a b) \n"
                                    "Parità: Dispari\n"
                                    "Ordine: 2\n"
                                    "Passaggi:\n"
                                    "  a b   >  a b\n"
                                    "  b a   >  b a\n";
// The delimiter j is needed because the JSON itself contains )" and would end a plain raw string.
// With no --potenza the exponent is 2: squaring (1 2 3) sends 1 to 3, 3 to 2 and 2 to 1, hence (1
// 3 2). The lower row 2 3 1 has two inversions, 2 before 1 and 3 before 1. Read from left to
// right, 1 goes to 2 and then to 3, which gives (1 3 2) again.
const std::string Json123 =
    R"j({"testo":"(1 2)(2 3)","stato":"Nessun errore","cicli_disgiunti":"(1 2 3) ","parita":"Pari","ordine":3,)j"
    R"j("passaggi":["1 1   1 2   >  1 2","2 3   3 3   >  2 3","3 2   2 1   >  3 1"],"forma_canonica":"(1 2 3)",)j"
    R"j("inversa":"(1 3 2)","potenza":{"esponente":2,"cicli_disgiunti":"(1 3 2)"},"tipo_ciclico":[3],)j"
    R"j("elementi_mossi":3,"elementi_fissi":[],"trasposizioni":{"numero":2,"prodotto":"(1 3)(1 2)"},)j"
    R"j("due_righe":{"sopra":["1","2","3"],"sotto":["2","3","1"]},"inversioni":2,)j"
    R"j("da_sinistra_a_destra":{"cicli_disgiunti":"(1 3 2)","ordine":3},"avvisi":[]})j"
    "\n";
// Ends every usage error. It is a std::string so that a literal can be joined to it with +.
const std::string Usage = " (vedi --help)\n";

// Must stay below the strings it uses, since globals in one file are initialised in order of
// definition. Some literals are split after a hex escape, as in "(1\xc2\xa0" "2", because the
// escape would otherwise swallow the digit that follows. The exponent rows sit on the 64-bit
// limits: -9223372036854775808 is accepted, one less or 9223372036854775808 is not. In the degree
// 5 row, 3 is missing from the text and so becomes a fixed element; the lower row 4 5 3 1 2 has 3
// + 3 + 2 = 8 inversions.
const TRunCase RunCases[] = {
    {"one text as an argument", {"(1 2)(2 3)"}, "", Product123, "", 0},
    {"texts as arguments, a blank line between them",
     {"(1 2)(2 3)", "(a b)"},
     "",
     Product123 + "\n" + TranspositionAB,
     "",
     0},
    {"a refused text between two accepted ones, from standard input",
     {},
     "(1 2)(2 3)\n(1 2\n(a b)\n",
     Product123 + "\nStato: Manca una parentesi chiusa\n\n" + TranspositionAB,
     "",
     1},
    {"CRLF lines, the last without its line feed",
     {},
     "(1 2)(2 3)\r\n(a b)\r",
     Product123 + "\n" + TranspositionAB,
     "",
     0},
    {"an empty line is the empty product",
     {},
     "\n",
     "Stato: Nessun errore\nPermutazione in cicli disgiunti:\nParità: Pari\nOrdine: 1\nPassaggi:\n",
     "",
     0},
    {"no input, no output", {}, "", "", "", 0},
    {"only the last CR of a line goes", {}, "(a\rb)\r\r\n", "Stato: Manca una parentesi aperta\n", "", 1},
    {"arguments, not standard input", {"(1 2)(2 3)"}, "(a b)\n", Product123, "", 0},
    {"a text that looks like an option, after --",
     {"--", "-x"},
     "",
     "Stato: Manca una parentesi aperta\n",
     "",
     1},
    {"details with a negative power",
     {"--dettagli", "--potenza", "-1", "(a b)(c)(01 1 10)"},
     "",
     "Stato: Nessun errore\n"
     "Permutazione in cicli disgiunti: (a b) (10 01 1) (c) \n"
     "Parità: Dispari\n"
     "Ordine: 6\n"
     "Passaggi:\n"
     "  a a   a a   a b   >  a b\n"
     "  b b   b b   b a   >  b a\n"
     "  10 01   01 01   01 01   >  10 01\n"
     "  01 1   1 1   1 1   >  01 1\n"
     "  1 10   10 10   10 10   >  1 10\n"
     "  c c   c c   c c   >  c c\n"
     "Forma canonica: (01 1 10)(a b)\n"
     "Inversa: (01 10 1)(a b)\n"
     "Esponente: -1\n"
     "Potenza: (01 10 1)(a b)\n"
     "Tipo ciclico: [3, 2, 1]\n"
     "Elementi mossi: 5\n"
     "Elementi fissi: c\n"
     "Trasposizioni: (01 10)(01 1)(a b)\n"
     "Numero di trasposizioni: 3\n"
     "Notazione a due righe:\n"
     "  01 1  10 a b c\n"
     "  1  10 01 b a c\n"
     "Inversioni: 3\n"
     "Da sinistra a destra: (01 1 10)(a b)\n"
     "Ordine da sinistra a destra: 6\n",
     "",
     0},
    {"details of a refused text: its status only",
     {"--dettagli", "(1 2 1)"},
     "",
     "Stato: Una delle permutazioni e' scorretta\n",
     "",
     1},
    {"json, accepted", {"--json", "(1 2)(2 3)"}, "", Json123, "", 0},
    {"json, one line per text and no blank line",
     {"--json"},
     "(1 2\n(1 2)(2 3)\n",
     "{\"testo\":\"(1 2\",\"stato\":\"Manca una parentesi chiusa\"}\n" + Json123,
     "",
     1},
    {"json ignores --dettagli", {"--json", "--dettagli", "(1 2)(2 3)"}, "", Json123, "", 0},
    {"json, the least exponent",
     {"--json", "--potenza=-9223372036854775808", "(x)"},
     "",
     R"j({"testo":"(x)","stato":"Nessun errore","cicli_disgiunti":"(x) ","parita":"Pari","ordine":1,)j"
     R"j("passaggi":["x x   >  x x"],"forma_canonica":"()","inversa":"()",)j"
     R"j("potenza":{"esponente":-9223372036854775808,"cicli_disgiunti":"()"},"tipo_ciclico":[1],)j"
     R"j("elementi_mossi":0,"elementi_fissi":["x"],"trasposizioni":{"numero":0,"prodotto":"()"},)j"
     R"j("due_righe":{"sopra":["x"],"sotto":["x"]},"inversioni":0,)j"
     R"j("da_sinistra_a_destra":{"cicli_disgiunti":"()","ordine":1},"avvisi":[]})j"
     "\n",
     "",
     0},
    {"json escapes quotes and control characters",
     {"--json", "(\"\x01"},
     "",
     "{\"testo\":\"(\\\"\\u0001\",\"stato\":\"Manca una parentesi chiusa\"}\n",
     "",
     1},
    {"json writes invalid UTF-8 as U+FFFD",
     {"--json", "(\xff\xe9"},
     "",
     "{\"testo\":\"(\xef\xbf\xbd\xef\xbf\xbd\",\"stato\":\"Manca una parentesi chiusa\"}\n",
     "",
     1},
    {"text output passes bytes through",
     {"(\xff \xce\xb1)"},
     "",
     "Stato: Nessun errore\nPermutazione in cicli disgiunti: (\xff \xce\xb1) \nParità: Dispari\nOrdine: 2\n"
     "Passaggi:\n  \xff \xce\xb1   >  \xff \xce\xb1\n  \xce\xb1 \xff   >  \xce\xb1 \xff\n",
     "",
     0},
    {"version", {"--version"}, "", "ciclomastro-cli " CICLOMASTRO_VERSION "\n", "", 0},
    {"version wins over texts",
     {"(1 2", "--version"},
     "",
     "ciclomastro-cli " CICLOMASTRO_VERSION "\n",
     "",
     0},
    {"unknown option",
     {"--bogus", "(1 2)"},
     "",
     "",
     "ciclomastro-cli: opzione sconosciuta: --bogus" + Usage,
     2},
    {"unknown short option", {"-x"}, "", "", "ciclomastro-cli: opzione sconosciuta: -x" + Usage, 2},
    {"missing value",
     {"(1 2)", "--potenza"},
     "",
     "",
     "ciclomastro-cli: manca il valore di --potenza (un intero)" + Usage,
     2},
    {"exponent not an integer",
     {"--potenza", "2.5"},
     "",
     "",
     "ciclomastro-cli: --potenza vuole un intero a 64 bit con segno, non \"2.5\"" + Usage,
     2},
    {"exponent above 64 bits",
     {"--potenza", "9223372036854775808"},
     "",
     "",
     "ciclomastro-cli: --potenza vuole un intero a 64 bit con segno, non \"9223372036854775808\"" + Usage,
     2},
    {"exponent below 64 bits",
     {"--potenza=-9223372036854775809"},
     "",
     "",
     "ciclomastro-cli: --potenza vuole un intero a 64 bit con segno, non \"-9223372036854775809\"" + Usage,
     2},
    {"flag given a value",
     {"--json=maybe", "(1 2)"},
     "",
     "",
     "ciclomastro-cli: --json non vuole un valore (o solo true o false), non \"maybe\"" + Usage,
     2},
    {"degree: a permutation of 1..n",
     {"--json", "--grado", "5", "(1 4)(2 5)"},
     "",
     R"j({"testo":"(1 4)(2 5)","stato":"Nessun errore","grado":5,"cicli_disgiunti":"(1 4) (5 2) ",)j"
     R"j("parita":"Pari","ordine":2,"passaggi":["1 1   1 4   >  1 4","4 4   4 1   >  4 1","5 2   2 2   >  5 2",)j"
     R"j("2 5   5 5   >  2 5"],"forma_canonica":"(1 4)(2 5)","inversa":"(1 4)(2 5)",)j"
     R"j("potenza":{"esponente":2,"cicli_disgiunti":"()"},"tipo_ciclico":[2,2,1],"elementi_mossi":4,)j"
     R"j("elementi_fissi":["3"],"trasposizioni":{"numero":2,"prodotto":"(1 4)(2 5)"},)j"
     R"j("due_righe":{"sopra":["1","2","3","4","5"],"sotto":["4","5","3","1","2"]},"inversioni":8,)j"
     R"j("da_sinistra_a_destra":{"cicli_disgiunti":"(1 4)(2 5)","ordine":2},"avvisi":[]})j"
     "\n",
     "",
     0},
    {"degree that does not fit: a warning, and the text's elements",
     {"--grado", "2", "(1 3)"},
     "",
     "Stato: Nessun errore\nPermutazione in cicli disgiunti: (1 3) \nParità: Dispari\nOrdine: 2\nPassaggi:\n"
     "  1 3   >  1 3\n  3 1   >  3 1\n",
     "Avviso: Grado 2 non applicato: «3» non è un intero da 1 a 2 (cifre, senza segno e senza zeri davanti); "
     "i dettagli riguardano i soli elementi del testo\n",
     0},
    {"degree of a refused text: no warning",
     {"--json", "--grado", "0", "(1"},
     "",
     "{\"testo\":\"(1\",\"stato\":\"Manca una parentesi chiusa\",\"grado\":0}\n",
     "",
     1},
    {"an element with commas: the same results, and a warning",
     {"(1,2,3)(3,4)"},
     "",
     "Stato: Nessun errore\nPermutazione in cicli disgiunti: (1,2,3) (3,4) \nParità: Pari\nOrdine: "
     "1\nPassaggi:\n"
     "  1,2,3 1,2,3   1,2,3 1,2,3   >  1,2,3 1,2,3\n  3,4 3,4   3,4 3,4   >  3,4 3,4\n",
     "Avviso: «1,2,3» è un solo elemento: separa gli elementi con spazi\n"
     "Avviso: «3,4» è un solo elemento: separa gli elementi con spazi\n",
     0},
    {"spaces from a PDF are blanks, and the text shows as analysed",
     {"--json"},
     "(1\xc2\xa0"
     "2\xe2\x80\x89 3)(3\xe3\x80\x80"
     "4\xef\xbb\xbf)\n",
     R"j({"testo":"(1 2  3)(3 4)","stato":"Nessun errore","cicli_disgiunti":"(1 2 3 4) ","parita":"Dispari",)j"
     R"j("ordine":4,"passaggi":["1 1   1 2   >  1 2","2 2   2 3   >  2 3","3 4   4 4   >  3 4",)j"
     R"j("4 3   3 1   >  4 1"],"forma_canonica":"(1 2 3 4)","inversa":"(1 4 3 2)",)j"
     R"j("potenza":{"esponente":2,"cicli_disgiunti":"(1 3)(2 4)"},"tipo_ciclico":[4],"elementi_mossi":4,)j"
     R"j("elementi_fissi":[],"trasposizioni":{"numero":3,"prodotto":"(1 4)(1 3)(1 2)"},)j"
     R"j("due_righe":{"sopra":["1","2","3","4"],"sotto":["2","3","4","1"]},"inversioni":3,)j"
     R"j("da_sinistra_a_destra":{"cicli_disgiunti":"(1 2 4 3)","ordine":4},"avvisi":[]})j"
     "\n",
     "",
     0},
    {"degree above 256",
     {"--grado", "257", "(1 2)"},
     "",
     "",
     "ciclomastro-cli: --grado vuole un intero da 0 a 256, non \"257\"" + Usage,
     2},
    {"negative degree",
     {"--grado=-1", "(1 2)"},
     "",
     "",
     "ciclomastro-cli: --grado vuole un intero da 0 a 256, non \"-1\"" + Usage,
     2},
    {"degree not a number",
     {"--grado", "cinque"},
     "",
     "",
     "ciclomastro-cli: --grado vuole un intero da 0 a 256, non \"cinque\"" + Usage,
     2},
    {"degree missing",
     {"(1 2)", "--grado"},
     "",
     "",
     "ciclomastro-cli: manca il valore di --grado (un intero da 0 a 256)" + Usage,
     2},
    {"empty exponent",
     {"--potenza="},
     "",
     "",
     "ciclomastro-cli: manca il valore di --potenza (un intero)" + Usage,
     2},
};

// Holds no state of its own; it only hands a table row to the test through GetParam.
class CliRunTest : public testing::TestWithParam<TRunCase> {};

TEST_P(CliRunTest, WritesAndEndsAsExpected)
{
    const TRunCase& run = GetParam();
    const TCliRun result = RunCli(run.Arguments, run.Input);
    // EXPECT rather than ASSERT, so that when the output differs the error text and the status are
    // still reported, which often explain why.
    EXPECT_EQ(result.Output, run.Output);
    EXPECT_EQ(result.Error, run.Error);
    EXPECT_EQ(result.Status, run.Status);
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so "json ignores
// --dettagli" becomes json_ignores___dettagli. A new row needs a name that is still unique after
// this.
INSTANTIATE_TEST_SUITE_P(Runs, CliRunTest, testing::ValuesIn(RunCases), [](const auto& info) {
    std::string name;
    // The cast below matters because isalnum is undefined for negative values, which a plain char
    // can have for bytes above 127.
    for (const char c : std::string(info.param.Name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Looks for fragments instead of comparing the whole text, so descriptions and layout can change
// without touching this test, while a dropped or renamed option still fails it.
TEST(CliHelp, ListsEveryOptionOnStandardOutput)
{
    const TCliRun run = RunCli({"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Error, "");
    // The missing fragment is added to the failure message, since the loop alone would not tell
    // which one it was.
    for (const char* part : {"Uso: ciclomastro-cli [OPZIONI] [TESTO...]", "--json", "--dettagli",
                             "--potenza K", "--version", "-h,--help"})
        EXPECT_NE(run.Output.find(part), std::string::npos) << part;
}

// Whatever the bytes, each JSON line parses, and holds the text's bytes
// with every invalid sequence replaced.
TEST(CliJson, EveryLineParsesWhateverTheBytes)
{
    // One text per byte value, each of the form "(", the byte, a space, a Greek alpha and ")".
    std::string input;
    // Starts at 1, leaving out NUL, and skips the line feed, which would split its text into two
    // lines.
    for (int code = 1; code < 256; ++code)
        if (code != '\n')
            input += "(" + std::string(1, static_cast<char>(code)) + " \xce\xb1)\n";
    // Accepted and refused texts are mixed here, and both kinds of JSON line carry "testo", so the
    // loop needs no distinction between them.
    const TCliRun run = RunCli({"--json"}, input);
    std::istringstream lines(run.Output);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // The last argument turns exceptions off: a bad line comes back as a discarded value, and
        // the check below can print it.
        const auto object = nlohmann::json::parse(line, nullptr, false);
        // ASSERT, because reading "testo" from a discarded value would make no sense.
        ASSERT_FALSE(object.is_discarded()) << line;
        const std::string text = object["testo"];
        // The tail must survive whatever comes before it. The byte 0xce, for instance, opens a
        // two-byte sequence but is followed by a space: only the byte may be replaced, not the
        // space with it.
        EXPECT_TRUE(text.ends_with(" \xce\xb1)")) << line;
    }
    // 255 values less the line feed. This also catches a lost answer or one broken over two lines.
    EXPECT_EQ(count, 254);
}

// Each result comes out before the next line is read: a program that
// writes one line and waits for its answer gets it.
TEST(CliStreaming, AnswersEachLineBeforeTheNextArrives)
{
    // JSON mode gives exactly one line per text, so reading up to a line feed takes one whole
    // answer.
    TCliSession session({"--json"});
    session.Write("(1 2)(2 3)\n");
    // Nothing more is written until this answer has been read, so a program that held its output
    // back while waiting for more input could not pass.
    EXPECT_EQ(session.ReadUntil("\n"), Json123);
    session.Write("(1 2\n");
    EXPECT_EQ(session.ReadUntil("\n"), "{\"testo\":\"(1 2\",\"stato\":\"Manca una parentesi chiusa\"}\n");
    session.Write("(a b)");  // no line feed: answered when the input ends
    // The status is 1 because of the refused second text, although the last one is accepted: one
    // refusal marks the whole run.
    EXPECT_EQ(session.Finish(), 1);
}

// Memory does not grow with the number of lines: the peak after 100,000
// is the peak after 1,000.
TEST(CliStreaming, PeakMemoryDoesNotGrowWithTheInput)
{
#ifdef __SANITIZE_ADDRESS__
    // Returns from the test at once, before any session is opened.
    GTEST_SKIP() << "AddressSanitizer keeps freed blocks in quarantine, so memory grows by design";
#endif
    std::string block;
    // Every tenth line is refused, so a block has 900 accepted and 100 refused texts and memory
    // kept on either path would show.
    for (int i = 0; i < 1000; ++i)
        block += i % 10 == 0 ? "(1 2\n" : "(1 2)(2 3)(a b c d e f)(\xce\xb1 x)\n";
    TCliSession session({"--json"});
    // Reads the 1,000 answers to a block before sending the next, so unread output never exceeds
    // one block's worth. The count relies on JSON mode's one line per text.
    auto feed = [&](int blocks) {
        for (int b = 0; b < blocks; ++b) {
            session.Write(block);
            session.SkipLines(1000);
        }
    };
    // The first block lets the program reach its normal working size, so start-up costs are
    // already in the first reading.
    feed(1);
    const long afterFew = session.PeakKilobytes();
    // With the first block this makes 100,000 lines.
    feed(99);
    const long afterMany = session.PeakKilobytes();
    EXPECT_EQ(session.Finish(), 1);
    // A reading of 0 for both peaks would satisfy the comparison below without having measured
    // anything.
    ASSERT_GT(afterFew, 0);
    // The allowance of 256 KiB over 99,000 further lines is under 3 bytes a line, so keeping even
    // a pointer for each would exceed it.
    EXPECT_LT(afterMany, afterFew + 256) << afterFew << " KiB after 1,000 lines";
}

}  // namespace
