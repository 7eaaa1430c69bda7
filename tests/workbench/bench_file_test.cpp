// The bench file: what it holds, each way it can be wrong with its line
// and field, and the round trip through BenchFileText.

#include <gtest/gtest.h>

#include <string>

#include "presentation/fault_text.h"
#include "workbench/bench_file.h"

using namespace algebra;
using namespace workbench;

namespace {

// Every key appears once at the top level, and the checks cover five kinds, each with the fields
// of its own. Definitions, expressions and answers are expected back as the plain text they were
// written as, names unresolved.
TEST(BenchFileTest, ReadsEveryKey)
{
    // The delimiter json is needed because the text itself contains )" after many a cycle, which
    // would end a plain raw string.
    const auto read = ReadBenchFile(R"json({
  "versione": 1,
  "convenzione": "sinistra-destra",
  "permutazioni": [{"nome": "a", "definizione": "(1 2 5 4)"}, {"nome": "b", "definizione": "(1 2 3)(4 5)"}],
  "espressioni": ["a^-1 b a", "b^40"],
  "coniugio": [{"x": "a", "y": "b"}],
  "equazioni": [{"tipo": "pxr=q", "p": "(1 2 4)", "q": "(3 6 5 4)"}, {"tipo": "xk=q", "k": -4, "q": "(1 4 3)"}],
  "grado": 7,
  "generatori": ["a", "b"],
  "verifiche": [{"compito": "a b", "risposta": "(1 2)", "passaggi": ["1 2 3"]},
                {"tipo": "ordine", "compito": "a", "risposta": "4"},
                {"tipo": "coniugante", "x": "a", "y": "b", "risposta": "(1 2)"},
                {"tipo": "pxr=q", "q": "a", "risposta": "(1 2 5 4)"},
                {"tipo": "xk=q", "k": 3, "q": "a", "risposta": "nessuna"}]
})json");
    ASSERT_TRUE(read.Ok()) << presentation::FileFaultText(read.Error());
    const Bench& bench = *read;
    EXPECT_EQ(bench.Reading, Permutation::Reading::LeftToRight);
    // The parentheses around the expected vectors keep the macro from splitting its arguments at
    // the commas within the braces.
    EXPECT_EQ(bench.Rows, (std::vector<BenchRow>{{"a", "(1 2 5 4)"}, {"b", "(1 2 3)(4 5)"}}));
    EXPECT_EQ(bench.Expressions, (std::vector<std::string>{"a^-1 b a", "b^40"}));
    EXPECT_EQ(bench.Conjugacy, (std::vector<ConjugacyPair>{{"a", "b"}}));
    // Asserted, not just expected, since the next lines index both equations.
    ASSERT_EQ(bench.Equations.size(), 2u);
    EXPECT_EQ(bench.Equations[0].Kind, BenchEquation::Kind::Product);
    EXPECT_EQ(bench.Equations[0].P, "(1 2 4)");
    // The file leaves out "r" here; a missing factor reads as empty text, not as an error.
    EXPECT_EQ(bench.Equations[0].R, "");
    EXPECT_EQ(bench.Equations[1].Kind, BenchEquation::Kind::Root);
    EXPECT_EQ(bench.Equations[1].K, -4);
    EXPECT_EQ(bench.Degree, 7);
    EXPECT_EQ(bench.Generators, (std::vector<std::string>{"a", "b"}));
    // The first check has no "tipo" and reads as a permutation check. Fields that a kind does not
    // use, or that the file omits, such as "p" in the fourth check, must hold the defaults of
    // BenchCheck, because whole checks are compared.
    EXPECT_EQ(bench.Checks,
              (std::vector<BenchCheck>{
                  {.Kind = CheckKind::Permutation, .Task = "a b", .Trace = {"1 2 3"}, .Answer = "(1 2)"},
                  {.Kind = CheckKind::Order, .Task = "a", .Answer = "4"},
                  {.Kind = CheckKind::Conjugator, .X = "a", .Y = "b", .Answer = "(1 2)"},
                  {.Kind = CheckKind::ProductEquation, .Q = "a", .Answer = "(1 2 5 4)"},
                  {.Kind = CheckKind::Root, .Q = "a", .K = 3, .Answer = "nessuna"}}));

    // Only "versione" and "permutazioni" are required. Everything else falls back to the values of
    // a default Bench.
    const auto least = ReadBenchFile(R"({"versione": 1, "permutazioni": []})");
    ASSERT_TRUE(least.Ok());
    EXPECT_EQ(*least, Bench{});
}

// Each text yields one error, compared word for word with its line and, where there is one, its
// field. Some texts are wrong in more than one way and so fix which error is reported: the
// "ordine" check with an "x" also lacks its task and answer, yet the unknown field is what is
// named.
TEST(BenchFileTest, SaysWhichLineAndFieldAreWrong)
{
    const std::string rows65 = [] {
        std::string rows;
        for (int row = 0; row < 65; ++row)
            rows += std::string(row > 0 ? ",\n" : "") + "{\"nome\": \"r" + std::to_string(row) +
                    "\", \"definizione\": \"()\"}";
        return rows;
    }();
    // Limits are tried just past their edge: 9223372036854775808 is 2^63, one more than the
    // largest signed 64-bit integer, and 257 is one more than the largest degree. Nesting has an
    // error of its own: "nome" as [1] is merely of the wrong type, but ten brackets deep it is
    // nested too far. The 200000 opening brackets are never closed, and still the depth is
    // reported, not invalid JSON, so the reader has to give up before it reaches the end of the
    // text.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "riga 1: il file non è JSON valido in UTF-8"},
        {"{\"versione\": 1,\n\"permutazioni\": [\n}", "riga 3: il file non è JSON valido in UTF-8"},
        {"{\"versione\": 1, \"permutazioni\": [], \"espressioni\": [\"\xff\"]}",
         "riga 1: il file non è JSON valido in UTF-8"},
        {"[1]", "riga 1: un banco è un oggetto JSON { ... }"},
        {"{\"permutazioni\": []}", "riga 1, campo \"versione\": manca"},
        {"{\"versione\": 2, \"permutazioni\": []}", "riga 1, campo \"versione\": deve essere 1"},
        {"{\"versione\": \"1\", \"permutazioni\": []}", "riga 1, campo \"versione\": deve essere 1"},
        {"{\"versione\": 1}", "riga 1, campo \"permutazioni\": manca"},
        {"{\"versione\": 1,\n \"permutazioni\": {}}",
         "riga 2, campo \"permutazioni\": deve essere un elenco [ ... ]"},
        {"{\"versione\": 1,\n \"permutazioni\": [],\n \"convenzione\": \"gap\"}",
         "riga 3, campo \"convenzione\": deve essere \"destra-sinistra\" o \"sinistra-destra\""},
        {"{\"versione\": 1, \"permutazioni\": [],\n\"permutazione\": []}",
         "riga 2, campo \"permutazione\": campo sconosciuto"},
        {"{\"versione\": 1, \"versione\": 1, \"permutazioni\": []}",
         "riga 1, campo \"versione\": compare due volte"},
        {"{\"versione\": 1, \"permutazioni\": [\n{\"nome\": \"a\"}]}",
         "riga 2, campo \"definizione\": manca"},
        {"{\"versione\": 1, \"permutazioni\": [\n{\"nome\": \"a\",\n \"definizione\": 3}]}",
         "riga 3, campo \"definizione\": deve essere un testo"},
        {"{\"versione\": 1, \"permutazioni\": [\n\"a\"]}",
         "riga 2, campo \"permutazioni\": ogni voce deve essere un oggetto { ... }"},
        {"{\"versione\": 1, \"permutazioni\": [\n" + rows65 + "]}",
         "riga 66, campo \"permutazioni\": al massimo 64 permutazioni"},
        {"{\"versione\": 1, \"permutazioni\": [], \"espressioni\": [\"a\",\n 2]}",
         "riga 2, campo \"espressioni\": ogni voce deve essere un testo"},
        {"{\"versione\": 1, \"permutazioni\": [], \"coniugio\": [{\"x\": \"a\"}]}",
         "riga 1, campo \"y\": manca"},
        {"{\"versione\": 1, \"permutazioni\": [], \"equazioni\": [{\"tipo\": \"x=q\", \"q\": \"a\"}]}",
         "riga 1, campo \"tipo\": deve essere \"pxr=q\" o \"xk=q\""},
        {"{\"versione\": 1, \"permutazioni\": [], \"equazioni\": [{\"tipo\": \"xk=q\", \"q\": \"a\"}]}",
         "riga 1, campo \"k\": manca"},
        {"{\"versione\": 1, \"permutazioni\": [], \"equazioni\": [{\"tipo\": \"xk=q\", \"q\": \"a\", \"k\": "
         "9223372036854775808}]}",
         "riga 1, campo \"k\": deve essere un intero a 64 bit"},
        {"{\"versione\": 1, \"permutazioni\": [], \"equazioni\": [{\"tipo\": \"xk=q\", \"q\": \"a\", \"k\": "
         "2.5}]}",
         "riga 1, campo \"k\": deve essere un intero a 64 bit"},
        {"{\"versione\": 1, \"permutazioni\": [], \"verifiche\": [{\"compito\": \"a\"}]}",
         "riga 1, campo \"risposta\": manca"},
        {"{\"versione\": 1, \"permutazioni\": [], \"verifiche\": [{\"tipo\": \"segno\", \"compito\": "
         "\"a\"}]}",
         "riga 1, campo \"tipo\": deve essere \"permutazione\", \"ordine\", \"parita\", \"tipo_ciclico\", "
         "\"coniugante\", \"pxr=q\" o \"xk=q\""},
        {"{\"versione\": 1, \"permutazioni\": [], \"verifiche\": [{\"tipo\": \"ordine\", \"x\": \"a\"}]}",
         "riga 1, campo \"x\": campo sconosciuto"},
        {"{\"versione\": 1, \"permutazioni\": [], \"verifiche\": [\n{\"compito\": \"a\", \"risposta\": "
         "\"()\", "
         "\"passaggi\": \"1 2\"}]}",
         "riga 2, campo \"passaggi\": deve essere un elenco [ ... ]"},
        {"{\"versione\": 1, \"permutazioni\": [], \"verifiche\": [{\"tipo\": \"xk=q\", \"q\": \"a\", "
         "\"risposta\": \"()\"}]}",
         "riga 1, campo \"k\": manca"},
        {"{\"versione\": 1, \"permutazioni\": [], \"grado\": 257}",
         "riga 1, campo \"grado\": deve essere un intero da 0 a 256"},
        {"{\"versione\": 1, \"permutazioni\": [], \"generatori\": \"a\"}",
         "riga 1, campo \"generatori\": deve essere un elenco [ ... ]"},
        {std::string(200000, '['), "riga 1: troppe parentesi annidate"},
        {"{\"versione\": 1, \"permutazioni\": [{\"nome\": [[[[[[[[[[1]]]]]]]]]]}]}",
         "riga 1, campo \"nome\": troppe parentesi annidate"},
        {"{\"versione\": 1, \"permutazioni\": [{\"nome\": [1]}]}",
         "riga 1, campo \"nome\": deve essere un testo"},
    };
    for (const auto& c : cases) {
        // Cut to 80 characters, as one of the texts is 200000 long.
        SCOPED_TRACE(c.text.substr(0, 80));
        const auto read = ReadBenchFile(c.text);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(presentation::FileFaultText(read.Error()), c.error);
    }
}

// Writes a bench filled with awkward values, reads it back and compares the two as a whole, so a
// value lost or altered on either side shows up as a difference.
TEST(BenchFileTest, WritesWhatItReadsBack)
{
    Bench bench;
    bench.Reading = Permutation::Reading::LeftToRight;
    // A name outside ASCII, and a definition with quotes and a backslash, which JSON has to
    // escape. That definition is no valid cycle text: the file stores what was typed, right or
    // wrong.
    bench.Rows = {{"a", "(1 2 5 4)"}, {"β", "(1,2,3)"}, {"c", "\"quoted\" \\ [3 1 2]"}};
    // An empty expression is an entry like the others and must not be dropped.
    bench.Expressions = {"a b", ""};
    bench.Conjugacy = {{"a", "b"}};
    // INT64_MIN is the lowest k that the reader accepts and has to survive the way to text and
    // back.
    bench.Equations = {
        {.Kind = BenchEquation::Kind::Product, .P = "", .R = "(5 3 2)", .Q = "(3 6 5 4)", .K = 2},
        {.Kind = BenchEquation::Kind::Root, .P = "", .R = "", .Q = "(1 4 3)", .K = INT64_MIN}};
    bench.Degree = 256;
    bench.Generators = {"a"};
    // Parity and cycle type are read back only here; the order kind is covered by ReadsEveryKey.
    // The first two checks differ in having a trace or none, and the product check has an empty R
    // next to a filled P.
    bench.Checks = {
        {.Kind = CheckKind::Permutation, .Task = "a", .Trace = {"1 2", "2 5"}, .Answer = "(1 2 5 4)"},
        {.Kind = CheckKind::Permutation, .Task = "β", .Answer = "(1 2 3)"},
        {.Kind = CheckKind::Parity, .Task = "a", .Answer = "Pari"},
        {.Kind = CheckKind::CycleType, .Task = "a", .Answer = "[4]"},
        {.Kind = CheckKind::Conjugator, .X = "a", .Y = "a^2", .Answer = "nessuna"},
        {.Kind = CheckKind::ProductEquation, .P = "a", .R = "", .Q = "()", .Answer = "a^-1"},
        {.Kind = CheckKind::Root, .Q = "(1 2)", .K = -5, .Answer = "(1 2)"}};
    const std::string text = BenchFileText(bench);
    // The text ends with a line break, which the expected text of the empty bench below shows as
    // well.
    EXPECT_EQ(text.back(), '\n');
    const auto read = ReadBenchFile(text);
    ASSERT_TRUE(read.Ok()) << presentation::FileFaultText(read.Error());
    EXPECT_EQ(*read, bench);
    // Pins the exact layout: the order of the keys, the indentation and the reading, which is
    // written even when it is the default. Empty lists are written as [], except for "generatori"
    // and "verifiche", which are left out when they have no entries.
    EXPECT_EQ(BenchFileText(Bench{}), R"({
  "versione": 1,
  "convenzione": "destra-sinistra",
  "permutazioni": [],
  "espressioni": [],
  "coniugio": [],
  "equazioni": [],
  "grado": 0
}
)");
}

}  // namespace
