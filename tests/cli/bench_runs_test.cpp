// ciclomastro-cli --banco: bench files in, every result and the exit status
// out.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/cli_process.h"

namespace {

struct TBenchCase {
    const char* Name;
    std::vector<std::string> Arguments;  // "--banco -" reads Input
    std::string Input;
    std::string Output;
    std::string Error;
    int Status;
};

const std::string Usage = " (vedi --help)\n";

const std::string Exercise = R"json({"versione": 1,
  "permutazioni": [{"nome": "a", "definizione": "(1 2 5 4)"}, {"nome": "b", "definizione": "(1 2 3)(4 5)"}],
  "espressioni": ["a^-1 b a"],
  "coniugio": [{"x": "b", "y": "a^-1 b a"}],
  "equazioni": [{"tipo": "pxr=q", "p": "(1 2 4)", "r": "(5 3 2)", "q": "(3 6 5 4)"},
                {"tipo": "xk=q", "k": 2, "q": "(1 2 3 4)(5 6)"}]})json";

const TBenchCase Cases[] = {
    {"an exercise as text",
     {"--banco", "-"},
     Exercise,
     "Lettura: da destra a sinistra: in ogni prodotto il fattore più a destra agisce per primo\n"
     "Punti: 1 2 3 4 5 6\n"
     "\n"
     "Permutazioni\n"
     "a = (1 2 5 4)\n"
     "  Forma canonica: (1 2 5 4)\n"
     "  Ordine: 4\n"
     "  Parità: Dispari\n"
     "  Tipo ciclico: [4, 1, 1]\n"
     "b = (1 2 3)(4 5)\n"
     "  Forma canonica: (1 2 3)(4 5)\n"
     "  Ordine: 6\n"
     "  Parità: Dispari\n"
     "  Tipo ciclico: [3, 2, 1]\n"
     "\n"
     "Espressioni\n"
     "a^-1 b a\n"
     "  Forma canonica: (1 3 4)(2 5)\n"
     "  Ordine: 6\n"
     "  Parità: Dispari\n"
     "  Tipo ciclico: [3, 2, 1]\n"
     "\n"
     "Coniugio\n"
     "x = b, y = a^-1 b a\n"
     "  Valore di x: (1 2 3)(4 5)\n"
     "  Valore di y: (1 3 4)(2 5)\n"
     "  Coniugate: Sì: stesso tipo ciclico [3, 2, 1]\n"
     "  Coniugante σ: (2 3 4)\n"
     "  Allineamento:\n"
     "    (1 2 3) (4 5) (6)\n"
     "    (1 3 4) (2 5) (6)\n"
     "  Classe di coniugio: 120\n"
     "  Centralizzante: 6\n"
     "\n"
     "Equazioni\n"
     "(1 2 4) x (5 3 2) = (3 6 5 4)\n"
     "  x: (1 4 3 2 6 5)\n"
     "x^2 = (1 2 3 4)(5 6)\n"
     "  x: Nessuna soluzione: q ha 1 ciclo di lunghezza 2, (5 6), ma x^2 dà i cicli di lunghezza 2 solo a "
     "gruppi di 2; q ha 1 ciclo di lunghezza 4, (1 2 3 4), ma x^2 dà i cicli di lunghezza 4 solo a gruppi di "
     "2.\n"
     "\n"
     "Gruppo generato\n"
     "  Generatori: a, b\n"
     "  Ordine del gruppo: 120\n"
     "  Spiegazione: base 1, 2, 3, 4; |G| = 5 · 4 · 3 · 2 = 120\n"
     "  Orbite: {1, 2, 3, 4, 5}, {6} (non transitivo)\n"
     "  Riconoscimento: gruppo simmetrico su {1, 2, 3, 4, 5}\n"
     "  Appartenenza: a^-1 b a ∈ G\n"
     "  Elementi:\n"
     R"(    e = ()
    a = (4 5)
    b = (3 4)
    c = (3 4 5)
    d = (3 5 4)
    f = (3 5)
    g = (2 3)
    h = (2 3)(4 5)
    i = (2 3 4)
    j = (2 3 4 5)
    k = (2 3 5 4)
    l = (2 3 5)
    m = (2 4 3)
    n = (2 4 5 3)
    o = (2 4)
    p = (2 4 5)
    q = (2 4)(3 5)
    r = (2 4 3 5)
    s = (2 5 4 3)
    t = (2 5 3)
    u = (2 5 4)
    v = (2 5)
    w = (2 5 3 4)
    x = (2 5)(3 4)
    y = (1 2)
    z = (1 2)(4 5)
    a1 = (1 2)(3 4)
    b1 = (1 2)(3 4 5)
    c1 = (1 2)(3 5 4)
    d1 = (1 2)(3 5)
    f1 = (1 2 3)
    g1 = (1 2 3)(4 5)
    h1 = (1 2 3 4)
    i1 = (1 2 3 4 5)
    j1 = (1 2 3 5 4)
    k1 = (1 2 3 5)
    l1 = (1 2 4 3)
    m1 = (1 2 4 5 3)
    n1 = (1 2 4)
    o1 = (1 2 4 5)
    p1 = (1 2 4)(3 5)
    q1 = (1 2 4 3 5)
    r1 = (1 2 5 4 3)
    s1 = (1 2 5 3)
    t1 = (1 2 5 4)
    u1 = (1 2 5)
    v1 = (1 2 5 3 4)
    w1 = (1 2 5)(3 4)
    x1 = (1 3 2)
    y1 = (1 3 2)(4 5)
    z1 = (1 3 4 2)
    a2 = (1 3 4 5 2)
    b2 = (1 3 5 4 2)
    c2 = (1 3 5 2)
    d2 = (1 3)
    f2 = (1 3)(4 5)
    g2 = (1 3 4)
    h2 = (1 3 4 5)
    i2 = (1 3 5 4)
    j2 = (1 3 5)
    k2 = (1 3)(2 4)
    l2 = (1 3)(2 4 5)
    m2 = (1 3 2 4)
    n2 = (1 3 2 4 5)
    o2 = (1 3 5 2 4)
    p2 = (1 3 5)(2 4)
    q2 = (1 3)(2 5 4)
    r2 = (1 3)(2 5)
    s2 = (1 3 2 5 4)
    t2 = (1 3 2 5)
    u2 = (1 3 4)(2 5)
    v2 = (1 3 4 2 5)
    w2 = (1 4 3 2)
    x2 = (1 4 5 3 2)
    y2 = (1 4 2)
    z2 = (1 4 5 2)
    a3 = (1 4 2)(3 5)
    b3 = (1 4 3 5 2)
    c3 = (1 4 3)
    d3 = (1 4 5 3)
    f3 = (1 4)
    g3 = (1 4 5)
    h3 = (1 4)(3 5)
    i3 = (1 4 3 5)
    j3 = (1 4 2 3)
    k3 = (1 4 5 2 3)
    l3 = (1 4)(2 3)
    m3 = (1 4 5)(2 3)
    n3 = (1 4)(2 3 5)
    o3 = (1 4 2 3 5)
    p3 = (1 4 2 5 3)
    q3 = (1 4 3)(2 5)
    r3 = (1 4)(2 5 3)
    s3 = (1 4 3 2 5)
    t3 = (1 4)(2 5)
    u3 = (1 4 2 5)
    v3 = (1 5 4 3 2)
    w3 = (1 5 3 2)
    x3 = (1 5 4 2)
    y3 = (1 5 2)
    z3 = (1 5 3 4 2)
    a4 = (1 5 2)(3 4)
    b4 = (1 5 4 3)
    c4 = (1 5 3)
    d4 = (1 5 4)
    f4 = (1 5)
    g4 = (1 5 3 4)
    h4 = (1 5)(3 4)
    i4 = (1 5 4 2 3)
    j4 = (1 5 2 3)
    k4 = (1 5 4)(2 3)
    l4 = (1 5)(2 3)
    m4 = (1 5 2 3 4)
    n4 = (1 5)(2 3 4)
    o4 = (1 5 3)(2 4)
    p4 = (1 5 2 4 3)
    q4 = (1 5 3 2 4)
    r4 = (1 5)(2 4 3)
    s4 = (1 5 2 4)
    t4 = (1 5)(2 4)
)",
     "",
     0},
    {"an exercise as JSON",
     {"--banco", "-", "--json"},
     Exercise,
     R"j({"permutazioni":[{"nome":"a","definizione":"(1 2 5 4)","forma_canonica":"(1 2 5 4)","ordine":4,)j"
     R"j("parita":"Dispari","tipo_ciclico":[4,1,1]},{"nome":"b","definizione":"(1 2 3)(4 5)",)j"
     R"j("forma_canonica":"(1 2 3)(4 5)","ordine":6,"parita":"Dispari","tipo_ciclico":[3,2,1]}],)j"
     R"j("espressioni":[{"testo":"a^-1 b a","forma_canonica":"(1 3 4)(2 5)","ordine":6,"parita":"Dispari",)j"
     R"j("tipo_ciclico":[3,2,1]}],"coniugio":[{"x":"b","y":"a^-1 b a","coniugate":true,"coniugante":"(2 3 4)",)j"
     R"j("classe":"120","centralizzante":"6"}],"equazioni":[{"tipo":"pxr=q","p":"(1 2 4)","r":"(5 3 2)",)j"
     R"j("q":"(3 6 5 4)","k":null,"soluzione":"(1 4 3 2 6 5)","motivo":null},{"tipo":"xk=q","p":null,)j"
     R"j("r":null,"q":"(1 2 3 4)(5 6)","k":2,"soluzione":null,"motivo":"Nessuna soluzione: q ha 1 ciclo di )j"
     R"j(lunghezza 2, (5 6), ma x^2 dà i cicli di lunghezza 2 solo a gruppi di 2; q ha 1 ciclo di lunghezza 4, )j"
     R"j((1 2 3 4), ma x^2 dà i cicli di lunghezza 4 solo a gruppi di 2."}])j"
     R"j(,"gruppo":{"generatori":["a","b"],"ordine":"120","catena":[5,4,3,2],"base":["1","2","3","4"],"or)j"
     R"j(bite":[["1","2","3","4","5"],["6"]],"transitivo":false,"riconoscimento":"simmetrico","appartenen)j"
     R"j(za":[true],"elementi":["()","(4 5)","(3 4)","(3 4 5)","(3 5 4)","(3 5)","(2 3)","(2 3)(4 5)","(2)j"
     R"j( 3 4)","(2 3 4 5)","(2 3 5 4)","(2 3 5)","(2 4 3)","(2 4 5 3)","(2 4)","(2 4 5)","(2 4)(3 5)","()j"
     R"j(2 4 3 5)","(2 5 4 3)","(2 5 3)","(2 5 4)","(2 5)","(2 5 3 4)","(2 5)(3 4)","(1 2)","(1 2)(4 5)",)j"
     R"j("(1 2)(3 4)","(1 2)(3 4 5)","(1 2)(3 5 4)","(1 2)(3 5)","(1 2 3)","(1 2 3)(4 5)","(1 2 3 4)","(1)j"
     R"j( 2 3 4 5)","(1 2 3 5 4)","(1 2 3 5)","(1 2 4 3)","(1 2 4 5 3)","(1 2 4)","(1 2 4 5)","(1 2 4)(3 )j"
     R"j(5)","(1 2 4 3 5)","(1 2 5 4 3)","(1 2 5 3)","(1 2 5 4)","(1 2 5)","(1 2 5 3 4)","(1 2 5)(3 4)",")j"
     R"j((1 3 2)","(1 3 2)(4 5)","(1 3 4 2)","(1 3 4 5 2)","(1 3 5 4 2)","(1 3 5 2)","(1 3)","(1 3)(4 5)")j"
     R"j(,"(1 3 4)","(1 3 4 5)","(1 3 5 4)","(1 3 5)","(1 3)(2 4)","(1 3)(2 4 5)","(1 3 2 4)","(1 3 2 4 5)j"
     R"j()","(1 3 5 2 4)","(1 3 5)(2 4)","(1 3)(2 5 4)","(1 3)(2 5)","(1 3 2 5 4)","(1 3 2 5)","(1 3 4)(2)j"
     R"j( 5)","(1 3 4 2 5)","(1 4 3 2)","(1 4 5 3 2)","(1 4 2)","(1 4 5 2)","(1 4 2)(3 5)","(1 4 3 5 2)",)j"
     R"j("(1 4 3)","(1 4 5 3)","(1 4)","(1 4 5)","(1 4)(3 5)","(1 4 3 5)","(1 4 2 3)","(1 4 5 2 3)","(1 4)j"
     R"j()(2 3)","(1 4 5)(2 3)","(1 4)(2 3 5)","(1 4 2 3 5)","(1 4 2 5 3)","(1 4 3)(2 5)","(1 4)(2 5 3)",)j"
     R"j("(1 4 3 2 5)","(1 4)(2 5)","(1 4 2 5)","(1 5 4 3 2)","(1 5 3 2)","(1 5 4 2)","(1 5 2)","(1 5 3 4)j"
     R"j( 2)","(1 5 2)(3 4)","(1 5 4 3)","(1 5 3)","(1 5 4)","(1 5)","(1 5 3 4)","(1 5)(3 4)","(1 5 4 2 3)j"
     R"j()","(1 5 2 3)","(1 5 4)(2 3)","(1 5)(2 3)","(1 5 2 3 4)","(1 5)(2 3 4)","(1 5 3)(2 4)","(1 5 2 4)j"
     R"j( 3)","(1 5 3 2 4)","(1 5)(2 4 3)","(1 5 2 4)","(1 5)(2 4)"]}})j"
     "\n",
     "",
     0},
    {"errors in entries, each in its own, status 1",
     {"--banco", "-", "--json"},
     R"json({"versione": 1, "convenzione": "sinistra-destra",
       "permutazioni": [{"nome": "a", "definizione": "(1 2)(2 3)"}, {"nome": "b", "definizione": "c"},
                        {"nome": "a", "definizione": "()"}],
       "espressioni": ["a (1 2", "é a"], "coniugio": [{"x": "a", "y": "[2]"}],
       "equazioni": [{"tipo": "pxr=q", "q": "a"}], "grado": 3})json",
     R"j({"permutazioni":[{"nome":"a","definizione":"(1 2)(2 3)","forma_canonica":"(1 3 2)","ordine":3,)j"
     R"j("parita":"Pari","tipo_ciclico":[3]},{"nome":"b","definizione":"c",)j"
     R"j("errore":"Nessuna permutazione si chiama c (definizione, carattere 1)"},)j"
     R"j({"nome":"a","definizione":"()","errore":"Il nome a è già della permutazione 1 (nome, carattere 1)"}],)j"
     R"j("espressioni":[{"testo":"a (1 2","errore":"Manca la parentesi tonda che chiude il ciclo )j"
     R"j((espressione, carattere 3)"},{"testo":"é a","errore":"Atteso un nome, un ciclo o una parentesi )j"
     R"j(quadra (espressione, carattere 1)"}],"coniugio":[{"x":"a","y":"[2]","errore":"Nella notazione su )j"
     R"j(una riga di 1 numero ogni immagine va da 1 a 1 (y, carattere 2)"}],)j"
     R"j("equazioni":[{"tipo":"pxr=q","p":"","r":"","q":"a","k":null,"soluzione":"(1 3 2)","motivo":null}])j"
     R"j(,"gruppo":{"generatori":["a"],"ordine":"3","catena":[3],"base":["1"],"orbite":[["1","2","3"]],"t)j"
     R"j(ransitivo":true,"riconoscimento":"alternante","appartenenza":[null,null],"elementi":["()","(1 2 )j"
     R"j(3)","(1 3 2)"]}})j"
     "\n",
     "",
     1},
    {"the group of the file's generators",
     {"--banco", "-", "--json"},
     R"j({"versione": 1, "permutazioni": [{"nome": "a", "definizione": "(1 2 3 4)"}, )j"
     R"j({"nome": "b", "definizione": "(1 3)"}], "espressioni": ["a^2", "b"], "generatori": ["a"]})j",
     R"j({"permutazioni":[{"nome":"a","definizione":"(1 2 3 4)","forma_canonica":"(1 2 3 4)","ordine":4,")j"
     R"j(parita":"Dispari","tipo_ciclico":[4]},{"nome":"b","definizione":"(1 3)","forma_canonica":"(1 3)")j"
     R"j(,"ordine":2,"parita":"Dispari","tipo_ciclico":[2,1,1]}],"espressioni":[{"testo":"a^2","forma_can)j"
     R"j(onica":"(1 3)(2 4)","ordine":2,"parita":"Pari","tipo_ciclico":[2,2]},{"testo":"b","forma_canonic)j"
     R"j(a":"(1 3)","ordine":2,"parita":"Dispari","tipo_ciclico":[2,1,1]}],"coniugio":[],"equazioni":[],")j"
     R"j(gruppo":{"generatori":["a"],"ordine":"4","catena":[4],"base":["1"],"orbite":[["1","2","3","4"]],)j"
     R"j("transitivo":true,"riconoscimento":null,"appartenenza":[true,false],"elementi":["()","(1 2 3 4)")j"
     R"j(,"(1 3)(2 4)","(1 4 3 2)"]}})j"
     "\n",
     "",
     0},
    {"the least bench",
     {"--banco", "-"},
     R"({"versione": 1, "permutazioni": []})",
     "Lettura: da destra a sinistra: in ogni prodotto il fattore più a destra agisce per primo\nPunti:\n",
     "",
     0},
    {"not JSON",
     {"--banco", "-"},
     "{\"versione\": 1,\n\"permutazioni\": [}",
     "",
     "ciclomastro-cli: banco dallo standard input, riga 2: il file non è JSON valido in UTF-8\n",
     2},
    {"a mistyped key",
     {"--banco", "-", "--json"},
     "{\"versione\": 1,\n \"permutazioni\": [\n  {\"nome\": 1}]}",
     "",
     "ciclomastro-cli: banco dallo standard input, riga 3, campo \"nome\": deve essere un testo\n",
     2},
    {"an unknown reading",
     {"--banco", "-"},
     R"({"versione": 1, "permutazioni": [], "convenzione": "gap"})",
     "",
     "ciclomastro-cli: banco dallo standard input, riga 1, campo \"convenzione\": deve essere "
     "\"destra-sinistra\" "
     "o \"sinistra-destra\"\n",
     2},
    {"a missing file",
     {"--banco", "/nonexistent/bench.json"},
     "",
     "",
     "ciclomastro-cli: impossibile leggere il banco /nonexistent/bench.json: il file non esiste\n",
     2},
    {"a folder",
     {"--banco", "/"},
     "",
     "",
     "ciclomastro-cli: impossibile leggere il banco /: è una cartella\n",
     2},
    {"texts beside it",
     {"--banco", "-", "(1 2)"},
     "",
     "",
     "ciclomastro-cli: --banco non analizza testi: togli \"(1 2)\"" + Usage,
     2},
    {"another option beside it",
     {"--banco", "-", "--grado", "5"},
     "",
     "",
     "ciclomastro-cli: --banco non si combina con --grado" + Usage,
     2},
    {"an empty name",
     {"--banco", ""},
     "",
     "",
     "ciclomastro-cli: --banco vuole il nome di un file, o - per lo standard input" + Usage,
     2},
};

class BenchRunTest : public testing::TestWithParam<TBenchCase> {};

TEST_P(BenchRunTest, WritesAndEndsAsExpected)
{
    const TBenchCase& c = GetParam();
    const TCliRun run = RunCli(c.Arguments, c.Input);
    EXPECT_EQ(run.Output, c.Output);
    EXPECT_EQ(run.Error, c.Error);
    EXPECT_EQ(run.Status, c.Status);
}

INSTANTIATE_TEST_SUITE_P(Runs, BenchRunTest, testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.Name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(BenchRun, ReadsAFileAsItReadsStandardInput)
{
    const std::string path = testing::TempDir() + "ciclomastro_bench_run.json";
    std::ofstream(path) << Exercise;
    const TCliRun fromFile = RunCli({"--banco", path, "--json"});
    const TCliRun fromInput = RunCli({"--banco", "-", "--json"}, Exercise);
    std::remove(path.c_str());
    EXPECT_EQ(fromFile.Status, 0);
    EXPECT_EQ(fromFile.Output, fromInput.Output);
    EXPECT_TRUE(nlohmann::json::accept(fromFile.Output));
}

}  // namespace
