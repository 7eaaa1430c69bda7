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

// One run of the program: the arguments and standard input that go in, and the two output streams
// and exit status that must come out. The texts are compared whole, so a changed blank, accent or
// line end fails the row. To add a run, add a row to Cases; the test body needs no change.
struct TBenchCase {
    // Tells the row's purpose and also becomes the last part of the test's name, with each
    // character other than a letter or digit turned into an underscore. Two rows must therefore
    // still differ after that change, since GoogleTest refuses a repeated test name.
    const char* Name;
    std::vector<std::string> Arguments;  // "--banco -" reads Input
    // Stays empty in the rows that name a path and in those refused for their arguments alone,
    // where the expected message does not depend on any bench.
    std::string Input;
    // All of standard output, with its last line feed. Errors inside single entries belong here
    // too, next to the entry they concern: as "errore" in JSON, as an "Errore:" line in text. It
    // is empty in the rows that end with status 2, so a refused bench leaves no partial result.
    std::string Output;
    // Filled only in the rows with status 2, with a single line that starts with the program's
    // name. For a faulty bench the line gives the place as well: in the row with the mistyped key
    // the number stands on the third line of the input, so the message says "riga 3" and names the
    // field.
    std::string Error;
    // 0 when every entry could be worked out, 1 when at least one could not but the others were
    // still written, 2 when the bench was not run at all. A negative result is no failure: an
    // equation without solutions and a wrong answer under "verifiche" both leave 0, whereas an
    // answer about an unknown permutation gives 1.
    int Status;
};

// Ends the messages about the command line itself, such as a text or another option beside
// --banco. Messages about a bench that cannot be read or has wrong contents go without it. The
// leading blank joins it to the message.
const std::string Usage = " (vedi --help)\n";

// The raw string needs a named delimiter, because the definitions contain a bracket followed by a
// quote, which would end a plain one. Products act from right to left: in a^-1 b a, the element 1
// goes to 2 by a, stays on to 3 by b, and is left at 3 by a^-1, so the result starts (1 3. The
// last equation has no solution: squaring splits a cycle of even length into two of half the
// length, so a single cycle of length 4 cannot arise. No generators are named, and the group comes
// from both a and b.
const std::string Exercise = R"json({"versione": 1,
  "permutazioni": [{"nome": "a", "definizione": "(1 2 5 4)"}, {"nome": "b", "definizione": "(1 2 3)(4 5)"}],
  "espressioni": ["a^-1 b a"],
  "coniugio": [{"x": "b", "y": "a^-1 b a"}],
  "equazioni": [{"tipo": "pxr=q", "p": "(1 2 4)", "r": "(5 3 2)", "q": "(3 6 5 4)"},
                {"tipo": "xk=q", "k": 2, "q": "(1 2 3 4)(5 6)"}]})json";

// The same with a third equation, whose roots are listed, and a to
// generate a group small enough to read its Cayley table.
const std::string ExerciseOfC4 = R"json({"versione": 1,
  "permutazioni": [{"nome": "a", "definizione": "(1 2 5 4)"}, {"nome": "b", "definizione": "(1 2 3)(4 5)"}],
  "espressioni": ["a^-1 b a"],
  "coniugio": [{"x": "b", "y": "a^-1 b a"}],
  "equazioni": [{"tipo": "pxr=q", "p": "(1 2 4)", "r": "(5 3 2)", "q": "(3 6 5 4)"},
                {"tipo": "xk=q", "k": 2, "q": "(1 2 3 4)(5 6)"}, {"tipo": "xk=q", "k": 2, "q": "(1 2 3)(4 5 6)"}],
  "generatori": ["a"]})json";

// Adjacent literals join into one text, so the JSON is broken at a fixed width, even inside a key,
// and a break must add no character. Some figures can be checked by hand. In the first row the
// centralizer of type [3, 2] has 3 · 2 = 6 elements, and the class 120 / 6 = 20. The square roots
// of (1 2 3)(4 5 6) are one that keeps the two cycles apart and three that join them into a cycle
// of six, 4 in all. Read from left to right, (1 2)(2 3) sends 1 to 3 and gives (1 3 2).
const TBenchCase Cases[] = {
    {"an exercise as text",
     {"--banco", "-"},
     ExerciseOfC4,
     "Lettura: da destra a sinistra: in ogni prodotto il fattore più a destra agisce per primo\n"
     "Punti: 1 2 3 4 5 6\n"
     "\n"
     "Permutazioni\n"
     "a = (1 2 5 4)\n"
     "  Forma canonica: (1 2 5 4)\n"
     "  Ordine: 4\n"
     "  Parità: Dispari\n"
     "  Tipo ciclico: [4]\n"
     "b = (1 2 3)(4 5)\n"
     "  Forma canonica: (1 2 3)(4 5)\n"
     "  Ordine: 6\n"
     "  Parità: Dispari\n"
     "  Tipo ciclico: [3, 2]\n"
     "\n"
     "Espressioni\n"
     "a^-1 b a\n"
     "  Forma canonica: (1 3 4)(2 5)\n"
     "  Ordine: 6\n"
     "  Parità: Dispari\n"
     "  Tipo ciclico: [3, 2]\n"
     "\n"
     "Coniugio\n"
     "x = b, y = a^-1 b a\n"
     "  Valore di x: (1 2 3)(4 5)\n"
     "  Valore di y: (1 3 4)(2 5)\n"
     "  Coniugate: Sì: stesso tipo ciclico [3, 2]\n"
     "  Coniugante σ: (2 3 4)\n"
     "  Allineamento:\n"
     "    (1 2 3) (4 5)\n"
     "    (1 3 4) (2 5)\n"
     "  Classe in S₅: 20\n"
     "  Centralizzante in S₅: 6\n"
     "\n"
     "Equazioni\n"
     "(1 2 4) x (5 3 2) = (3 6 5 4)\n"
     "  x: (1 4 3 2 6 5)\n"
     "x^2 = (1 2 3 4)(5 6)\n"
     "  x: Nessuna soluzione: q ha 1 ciclo di lunghezza 2, (5 6), ma x^2 dà i cicli di lunghezza 2 solo a "
     "gruppi di 2; q ha 1 ciclo di lunghezza 4, (1 2 3 4), ma x^2 dà i cicli di lunghezza 4 solo a gruppi di "
     "2.\n"
     "  Soluzioni in S₆: 0\n"
     "x^2 = (1 2 3)(4 5 6)\n"
     "  x: (1 3 2)(4 6 5)\n"
     "  Soluzioni in S₆: 4\n"
     "  Elenco delle soluzioni:\n"
     "    (1 3 2)(4 6 5)\n"
     "    (1 4 2 5 3 6)\n"
     "    (1 5 2 6 3 4)\n"
     "    (1 6 2 4 3 5)\n"
     "\n"
     "Gruppo generato\n"
     "  Generatori: a\n"
     "  Ordine del gruppo: 4\n"
     "  Spiegazione: base 1; |G| = 4\n"
     "  Orbite: {1, 2, 4, 5} (transitivo)\n"
     "  Nome: C₄, ciclico di ordine 4\n"
     "  Appartenenza: a^-1 b a ∉ G\n"
     "  Elementi:\n"
     "    e = ()\n"
     "    a = (1 2 5 4)\n"
     "    b = (1 4 5 2)\n"
     "    c = (1 5)(2 4)\n"
     "  Classi di coniugio:\n"
     "    e = (): 1 elemento, ordine 1, tipo ciclico [1, 1, 1, 1]\n"
     "    c = (1 5)(2 4): 1 elemento, ordine 2, tipo ciclico [2, 2]\n"
     "    a = (1 2 5 4): 1 elemento, ordine 4, tipo ciclico [4]\n"
     "    b = (1 4 5 2): 1 elemento, ordine 4, tipo ciclico [4]\n"
     "  Tavola di Cayley:\n"
     "    riga · colonna, letto da destra a sinistra: agisce prima la colonna\n"
     "      | e a b c\n"
     "    --+--------\n"
     "    e | e a b c\n"
     "    a | a c e b\n"
     "    b | b e c a\n"
     "    c | c b a e\n",
     "",
     0},
    {"an exercise as JSON",
     {"--banco", "-", "--json"},
     Exercise,
     R"j({"permutazioni":[{"nome":"a","definizione":"(1 2 5 4)","forma_canonica":"(1 2 5 4)","ordine":4,")j"
     R"j(parita":"Dispari","tipo_ciclico":[4]},{"nome":"b","definizione":"(1 2 3)(4 5)","forma_canonica":)j"
     R"j("(1 2 3)(4 5)","ordine":6,"parita":"Dispari","tipo_ciclico":[3,2]}],"espressioni":[{"testo":"a^-)j"
     R"j(1 b a","forma_canonica":"(1 3 4)(2 5)","ordine":6,"parita":"Dispari","tipo_ciclico":[3,2]}],"con)j"
     R"j(iugio":[{"x":"b","y":"a^-1 b a","coniugate":true,"coniugante":"(2 3 4)","classe":"20","centraliz)j"
     R"j(zante":"6","grado":5,"punti":["1","2","3","4","5"]}],"equazioni":[{"tipo":"pxr=q","p":"(1 2 4)",)j"
     R"j("r":"(5 3 2)","q":"(3 6 5 4)","k":null,"soluzione":"(1 4 3 2 6 5)","motivo":null,"numero_soluzio)j"
     R"j(ni":"1","soluzioni":["(1 4 3 2 6 5)"],"grado":6,"punti":["1","2","3","4","5","6"]},{"tipo":"xk=q)j"
     R"j(","p":null,"r":null,"q":"(1 2 3 4)(5 6)","k":2,"soluzione":null,"motivo":"Nessuna soluzione: q h)j"
     R"j(a 1 ciclo di lunghezza 2, (5 6), ma x^2 dà i cicli di lunghezza 2 solo a gruppi di 2; q ha 1 ci)j"
     R"j(clo di lunghezza 4, (1 2 3 4), ma x^2 dà i cicli di lunghezza 4 solo a gruppi di 2.","numero_so)j"
     R"j(luzioni":"0","soluzioni":[],"grado":6,"punti":["1","2","3","4","5","6"]}],"gruppo":{"generatori")j"
     R"j(:["a","b"],"ordine":"120","catena":[5,4,3,2],"base":["1","2","3","4"],"orbite":[["1","2","3","4")j"
     R"j(,"5"]],"transitivo":true,"riconoscimento":"simmetrico","appartenenza":[true],"elementi":["()","()j"
     R"j(4 5)","(3 4)","(3 4 5)","(3 5 4)","(3 5)","(2 3)","(2 3)(4 5)","(2 3 4)","(2 3 4 5)","(2 3 5 4)")j"
     R"j(,"(2 3 5)","(2 4 3)","(2 4 5 3)","(2 4)","(2 4 5)","(2 4)(3 5)","(2 4 3 5)","(2 5 4 3)","(2 5 3))j"
     R"j(","(2 5 4)","(2 5)","(2 5 3 4)","(2 5)(3 4)","(1 2)","(1 2)(4 5)","(1 2)(3 4)","(1 2)(3 4 5)","()j"
     R"j(1 2)(3 5 4)","(1 2)(3 5)","(1 2 3)","(1 2 3)(4 5)","(1 2 3 4)","(1 2 3 4 5)","(1 2 3 5 4)","(1 2)j"
     R"j( 3 5)","(1 2 4 3)","(1 2 4 5 3)","(1 2 4)","(1 2 4 5)","(1 2 4)(3 5)","(1 2 4 3 5)","(1 2 5 4 3))j"
     R"j(","(1 2 5 3)","(1 2 5 4)","(1 2 5)","(1 2 5 3 4)","(1 2 5)(3 4)","(1 3 2)","(1 3 2)(4 5)","(1 3 )j"
     R"j(4 2)","(1 3 4 5 2)","(1 3 5 4 2)","(1 3 5 2)","(1 3)","(1 3)(4 5)","(1 3 4)","(1 3 4 5)","(1 3 5)j"
     R"j( 4)","(1 3 5)","(1 3)(2 4)","(1 3)(2 4 5)","(1 3 2 4)","(1 3 2 4 5)","(1 3 5 2 4)","(1 3 5)(2 4))j"
     R"j(","(1 3)(2 5 4)","(1 3)(2 5)","(1 3 2 5 4)","(1 3 2 5)","(1 3 4)(2 5)","(1 3 4 2 5)","(1 4 3 2)")j"
     R"j(,"(1 4 5 3 2)","(1 4 2)","(1 4 5 2)","(1 4 2)(3 5)","(1 4 3 5 2)","(1 4 3)","(1 4 5 3)","(1 4)",)j"
     R"j("(1 4 5)","(1 4)(3 5)","(1 4 3 5)","(1 4 2 3)","(1 4 5 2 3)","(1 4)(2 3)","(1 4 5)(2 3)","(1 4)()j"
     R"j(2 3 5)","(1 4 2 3 5)","(1 4 2 5 3)","(1 4 3)(2 5)","(1 4)(2 5 3)","(1 4 3 2 5)","(1 4)(2 5)","(1)j"
     R"j( 4 2 5)","(1 5 4 3 2)","(1 5 3 2)","(1 5 4 2)","(1 5 2)","(1 5 3 4 2)","(1 5 2)(3 4)","(1 5 4 3))j"
     R"j(","(1 5 3)","(1 5 4)","(1 5)","(1 5 3 4)","(1 5)(3 4)","(1 5 4 2 3)","(1 5 2 3)","(1 5 4)(2 3)",)j"
     R"j("(1 5)(2 3)","(1 5 2 3 4)","(1 5)(2 3 4)","(1 5 3)(2 4)","(1 5 2 4 3)","(1 5 3 2 4)","(1 5)(2 4 )j"
     R"j(3)","(1 5 2 4)","(1 5)(2 4)"],"nome":"S₅, simmetrico su {1, 2, 3, 4, 5}","classi":[{"rappresen)j"
     R"j(tante":"()","elementi":1,"ordine":1,"tipo_ciclico":[1,1,1,1,1]},{"rappresentante":"(4 5)","eleme)j"
     R"j(nti":10,"ordine":2,"tipo_ciclico":[2,1,1,1]},{"rappresentante":"(2 3)(4 5)","elementi":15,"ordin)j"
     R"j(e":2,"tipo_ciclico":[2,2,1]},{"rappresentante":"(3 4 5)","elementi":20,"ordine":3,"tipo_ciclico")j"
     R"j(:[3,1,1]},{"rappresentante":"(2 3 4 5)","elementi":30,"ordine":4,"tipo_ciclico":[4,1]},{"rappres)j"
     R"j(entante":"(1 2 3 4 5)","elementi":24,"ordine":5,"tipo_ciclico":[5]},{"rappresentante":"(1 2)(3 4)j"
     R"j( 5)","elementi":20,"ordine":6,"tipo_ciclico":[3,2]}]}})j"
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
     R"j({"permutazioni":[{"nome":"a","definizione":"(1 2)(2 3)","forma_canonica":"(1 3 2)","ordine":3,"p)j"
     R"j(arita":"Pari","tipo_ciclico":[3]},{"nome":"b","definizione":"c","errore":"Nessuna permutazione s)j"
     R"j(i chiama c (definizione, carattere 1)"},{"nome":"a","definizione":"()","errore":"Il nome a è gi)j"
     R"j(à della permutazione 1 (nome, carattere 1)"}],"espressioni":[{"testo":"a (1 2","errore":"Manca )j"
     R"j(la parentesi tonda che chiude il ciclo (espressione, carattere 3)"},{"testo":"é a","errore":"Ne)j"
     R"j(ssuna permutazione si chiama é (espressione, carattere 1)"}],"coniugio":[{"x":"a","y":"[2]","er)j"
     R"j(rore":"Nella notazione su una riga di 1 numero ogni immagine va da 1 a 1 (y, carattere 2)"}],"eq)j"
     R"j(uazioni":[{"tipo":"pxr=q","p":"","r":"","q":"a","k":null,"soluzione":"(1 3 2)","motivo":null,"nu)j"
     R"j(mero_soluzioni":"1","soluzioni":["(1 3 2)"],"grado":3,"punti":["1","2","3"]}],"gruppo":{"generat)j"
     R"j(ori":["a"],"ordine":"3","catena":[3],"base":["1"],"orbite":[["1","2","3"]],"transitivo":true,"ri)j"
     R"j(conoscimento":"alternante","appartenenza":[null,null],"elementi":["()","(1 2 3)","(1 3 2)"],"nom)j"
     R"j(e":"C₃, ciclico di ordine 3","classi":[{"rappresentante":"()","elementi":1,"ordine":1,"tipo_ci)j"
     R"j(clico":[1,1,1]},{"rappresentante":"(1 2 3)","elementi":1,"ordine":3,"tipo_ciclico":[3]},{"rappre)j"
     R"j(sentante":"(1 3 2)","elementi":1,"ordine":3,"tipo_ciclico":[3]}]}})j"
     "\n",
     "",
     1},
    {"the group of the file's generators",
     {"--banco", "-", "--json"},
     R"j({"versione": 1, "permutazioni": [{"nome": "a", "definizione": "(1 2 3 4)"}, )j"
     R"j({"nome": "b", "definizione": "(1 3)"}], "espressioni": ["a^2", "b"], "generatori": ["a"]})j",
     R"j({"permutazioni":[{"nome":"a","definizione":"(1 2 3 4)","forma_canonica":"(1 2 3 4)","ordine":4,")j"
     R"j(parita":"Dispari","tipo_ciclico":[4]},{"nome":"b","definizione":"(1 3)","forma_canonica":"(1 3)")j"
     R"j(,"ordine":2,"parita":"Dispari","tipo_ciclico":[2]}],"espressioni":[{"testo":"a^2","forma_canonic)j"
     R"j(a":"(1 3)(2 4)","ordine":2,"parita":"Pari","tipo_ciclico":[2,2]},{"testo":"b","forma_canonica":")j"
     R"j((1 3)","ordine":2,"parita":"Dispari","tipo_ciclico":[2]}],"coniugio":[],"equazioni":[],"gruppo":)j"
     R"j({"generatori":["a"],"ordine":"4","catena":[4],"base":["1"],"orbite":[["1","2","3","4"]],"transit)j"
     R"j(ivo":true,"riconoscimento":null,"appartenenza":[true,false],"elementi":["()","(1 2 3 4)","(1 3)()j"
     R"j(2 4)","(1 4 3 2)"],"nome":"C₄, ciclico di ordine 4","classi":[{"rappresentante":"()","elementi)j"
     R"j(":1,"ordine":1,"tipo_ciclico":[1,1,1,1]},{"rappresentante":"(1 3)(2 4)","elementi":1,"ordine":2,)j"
     R"j("tipo_ciclico":[2,2]},{"rappresentante":"(1 2 3 4)","elementi":1,"ordine":4,"tipo_ciclico":[4]},)j"
     R"j({"rappresentante":"(1 4 3 2)","elementi":1,"ordine":4,"tipo_ciclico":[4]}]}})j"
     "\n",
     "",
     0},
    {"the least bench",
     {"--banco", "-"},
     R"({"versione": 1, "permutazioni": []})",
     "Lettura: da destra a sinistra: in ogni prodotto il fattore più a destra agisce per primo\n",
     "",
     0},
    {"rows that all fail: no empty lines",
     {"--banco", "-"},
     R"({"versione": 1, "permutazioni": [{"nome": "a", "definizione": "b"}]})",
     "Lettura: da destra a sinistra: in ogni prodotto il fattore più a destra agisce per primo\n"
     "\n"
     "Permutazioni\n"
     "a = b\n"
     "  Errore: Nessuna permutazione si chiama b (definizione, carattere 1)\n"
     "\n"
     "Gruppo generato\n"
     "  Generatori: nessuno: G è il gruppo banale\n"
     "  Ordine del gruppo: 1\n"
     "  Spiegazione: |G| = 1\n"
     "  Orbite: nessun punto\n"
     "  Nome: il gruppo banale {e}\n"
     "  Elementi: e = ()\n"
     "  Classi di coniugio: e = (): 1 elemento, ordine 1, tipo ciclico []\n"
     "  Tavola di Cayley:\n"
     "    riga · colonna, letto da destra a sinistra: agisce prima la colonna\n"
     "      | e\n"
     "    --+--\n"
     "    e | e\n",
     "",
     1},
    {"a file's answers to check, one of them unreadable: status 1",
     {"--banco", "-", "--json"},
     R"j({"versione": 1, "permutazioni": [{"nome": "a", "definizione": "(1 2 5 4)"}], "verifiche": [)j"
     R"j({"compito": "a (1 2)", "risposta": "(1 5 4)", "passaggi": ["1 2 5"]},)j"
     R"j({"tipo": "tipo_ciclico", "compito": "a", "risposta": "[4]"},)j"
     R"j({"tipo": "xk=q", "k": 2, "q": "a", "risposta": "nessuna"},)j"
     R"j({"tipo": "ordine", "compito": "b", "risposta": "2"}]})j",
     R"j({"permutazioni":[{"nome":"a","definizione":"(1 2 5 4)","forma_canonica":"(1 2 5 4)","ordine":4,")j"
     R"j(parita":"Dispari","tipo_ciclico":[4]}],"espressioni":[],"coniugio":[],"equazioni":[],"gruppo":{")j"
     R"j(generatori":["a"],"ordine":"4","catena":[4],"base":["1"],"orbite":[["1","2","4","5"]],"transitiv)j"
     R"j(o":true,"riconoscimento":null,"appartenenza":[],"elementi":["()","(1 2 5 4)","(1 4 5 2)","(1 5)()j"
     R"j(2 4)"],"nome":"C₄, ciclico di ordine 4","classi":[{"rappresentante":"()","elementi":1,"ordine")j"
     R"j(:1,"tipo_ciclico":[1,1,1,1]},{"rappresentante":"(1 5)(2 4)","elementi":1,"ordine":2,"tipo_ciclic)j"
     R"j(o":[2,2]},{"rappresentante":"(1 2 5 4)","elementi":1,"ordine":4,"tipo_ciclico":[4]},{"rappresent)j"
     R"j(ante":"(1 4 5 2)","elementi":1,"ordine":4,"tipo_ciclico":[4]}]},"verifiche":[{"compito":"a (1 2))j"
     R"j(","risposta":"(1 5 4)","esito":"corretta","note":[],"diagnosi":null,"messaggio":"Risposta corret)j"
     R"j(ta","elemento":null,"immagine_data":null,"immagine_attesa":null,"passaggi_elemento":null,"passi")j"
     R"j(:[{"riga":1,"giusta":true,"passo":null,"fattore":null,"messaggio":"passaggi giusti"}]},{"tipo":")j"
     R"j(tipo_ciclico","compito":"a","risposta":"[4]","esito":"corretta","note":[],"diagnosi":null,"messa)j"
     R"j(ggio":"Risposta corretta"},{"tipo":"xk=q","k":2,"q":"a","risposta":"nessuna","esito":"corretta",)j"
     R"j("note":[],"diagnosi":null,"messaggio":"Risposta corretta"},{"tipo":"ordine","compito":"b","rispo)j"
     R"j(sta":"2","errore":"Nessuna permutazione si chiama b (compito, carattere 1)"}]})j"
     "\n",
     "",
     1},
    {"answers to check of every other kind, as text",
     {"--banco", "-"},
     R"j({"versione": 1, "permutazioni": [], "verifiche": [)j"
     R"j({"tipo": "parita", "compito": "(1 2 3)", "risposta": "Dispari"},)j"
     R"j({"tipo": "coniugante", "x": "(1 2)", "y": "(2 3)", "risposta": "(1 3)"},)j"
     R"j({"tipo": "pxr=q", "p": "(1 2)", "q": "(1 2 3)", "risposta": "(1 3)"}]})j",
     "Lettura: da destra a sinistra: in ogni prodotto il fattore più a destra agisce per primo\n"
     "\n"
     "Verifiche\n"
     "parità di (1 2 3): Dispari\n"
     "  Esito: Risposta sbagliata: una permutazione è pari quando nella forma disgiunta ha un numero pari di "
     "cicli di lunghezza pari\n"
     "  Diagnosi: parita\n"
     "σ con σ x σ⁻¹ = y, x = (1 2), y = (2 3): (1 3)\n"
     "  Esito: Risposta corretta\n"
     "(1 2) x = (1 2 3): (1 3)\n"
     "  Esito: Risposta sbagliata: hai composto da sinistra a destra, ma nel compito agisce per primo il "
     "fattore più a destra\n"
     "  Diagnosi: convenzione\n",
     "",
     0},
    {"textbook notation: Greek names, superscript powers, an operator's look-alike",
     {"--banco", "-", "--json"},
     R"j({"versione": 1, "permutazioni": [{"nome": "α", "definizione": "(1 2 3)"},)j"
     R"j({"nome": "β", "definizione": "(1 2)"}], "espressioni": ["α⁻¹ β α", "β²", "βα", "α × β"]})j",
     R"j({"permutazioni":[{"nome":"α","definizione":"(1 2 3)","forma_canonica":"(1 2 3)","ordine":3,"par)j"
     R"j(ita":"Pari","tipo_ciclico":[3]},{"nome":"β","definizione":"(1 2)","forma_canonica":"(1 2)","ord)j"
     R"j(ine":2,"parita":"Dispari","tipo_ciclico":[2]}],"espressioni":[{"testo":"α⁻¹ β α","forma_ca)j"
     R"j(nonica":"(1 3)","ordine":2,"parita":"Dispari","tipo_ciclico":[2,1]},{"testo":"β²","forma_canon)j"
     R"j(ica":"()","ordine":1,"parita":"Pari","tipo_ciclico":[1,1]},{"testo":"βα","errore":"Nessuna per)j"
     R"j(mutazione si chiama βα: per il prodotto di β e α scrivi β α (espressione, carattere 1)"},{)j"
     R"j("testo":"α × β","errore":"Carattere «×» non ammesso: per il prodotto scrivi * o metti i fa)j"
     R"j(ttori uno accanto all'altro (espressione, carattere 3)"}],"coniugio":[],"equazioni":[],"gruppo":)j"
     R"j({"generatori":["α","β"],"ordine":"6","catena":[3,2],"base":["1","2"],"orbite":[["1","2","3"]],)j"
     R"j("transitivo":true,"riconoscimento":"simmetrico","appartenenza":[true,true,null,null],"elementi":)j"
     R"j(["()","(2 3)","(1 2)","(1 2 3)","(1 3 2)","(1 3)"],"nome":"S₃, simmetrico su {1, 2, 3}","class)j"
     R"j(i":[{"rappresentante":"()","elementi":1,"ordine":1,"tipo_ciclico":[1,1,1]},{"rappresentante":"(2)j"
     R"j( 3)","elementi":3,"ordine":2,"tipo_ciclico":[2,1]},{"rappresentante":"(1 2 3)","elementi":2,"ord)j"
     R"j(ine":3,"tipo_ciclico":[3]}]}})j"
     "\n",
     "",
     1},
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

// Holds no state of its own: a row carries all its test needs, so the rows can run alone or in any
// order.
class BenchRunTest : public testing::TestWithParam<TBenchCase> {};

// Hands one row's arguments and input to RunCli and compares the three results. The checks are
// EXPECTs, so a run that fails reports its output, its error text and its status together, and the
// error text often explains why the output is missing.
TEST_P(BenchRunTest, WritesAndEndsAsExpected)
{
    // A reference is enough, as GoogleTest keeps the parameter for as long as the test runs.
    const TBenchCase& c = GetParam();
    const TCliRun run = RunCli(c.Arguments, c.Input);
    EXPECT_EQ(run.Output, c.Output);
    // Checked in the successful rows too, where it must be empty: a stray warning fails them.
    EXPECT_EQ(run.Error, c.Error);
    // The status needs its own check, since a bench with a failed entry writes nothing to the
    // error stream and differs from a good one only in its output and in this number.
    EXPECT_EQ(run.Status, c.Status);
}

// ValuesIn makes a separate test of each row, so one row can be picked out with a filter. The
// function at the end builds the last part of its name; without it the rows would only be
// numbered.
INSTANTIATE_TEST_SUITE_P(Runs, BenchRunTest, testing::ValuesIn(Cases), [](const auto& info) {
    // "not JSON" becomes "not_JSON". In "rows that all fail: no empty lines" the colon and the
    // blank after it each give an underscore, so two stand side by side.
    std::string name;
    // GoogleTest admits only letters, digits and underscores in these names. The temporary string
    // lives until the loop ends, and going through it rather than the pointer gives the characters
    // without the closing zero. The cast below is needed because isalnum is undefined for negative
    // values, which a plain char may hold.
    for (const char c : std::string(info.param.Name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Sends the same bench once as a file and once through standard input, and expects the same bytes
// back. The table covers paths only where reading them fails, so this is the check that a real
// file is read to the end.
TEST(BenchRun, ReadsAFileAsItReadsStandardInput)
{
    // TempDir ends with a path separator, so the file name is simply appended.
    const std::string path = testing::TempDir() + "ciclomastro_bench_run.json";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file, so it is complete before the program opens it; a named stream would still be open
    // during the run and could hold back part of the text.
    std::ofstream(path) << Exercise;
    const TCliRun fromFile = RunCli({"--banco", path, "--json"});
    const TCliRun fromInput = RunCli({"--banco", "-", "--json"}, Exercise);
    // Both runs are over by now, and removing the file ahead of the checks leaves nothing behind
    // whatever they find.
    std::remove(path.c_str());
    // Without this, two runs that failed alike, each with an empty output, would pass the
    // comparison below. Equal outputs do not prove success.
    EXPECT_EQ(fromFile.Status, 0);
    EXPECT_EQ(fromFile.Output, fromInput.Output);
    // accept only reports whether the text parses and does not throw. It guards against an output
    // that is the same both ways but malformed, and an empty text is refused as well.
    EXPECT_TRUE(nlohmann::json::accept(fromFile.Output));
}

}  // namespace
