// The verdicts as JSON: every key in its order for a wrong answer with
// steps, nulls where nothing is wrong, and the fault with its place.

#include <gtest/gtest.h>

#include "verification/property_answers.h"
#include "verification/verdict_json.h"

using namespace verification;

namespace {

std::string Dumped(const nlohmann::ordered_json& json)
{
    // The compact form keeps accented letters as they are. With the replace handler, invalid UTF-8
    // becomes a replacement character, where the default handler would throw. As ordered_json
    // keeps insertion order, comparing strings also checks the order of the keys.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(VerdictJsonTest, PermutationVerdicts)
{
    const Setting setting;
    // Right to left the task is (1 2 3). Composed left to right, 1 goes to 2 and then to 3, which
    // gives exactly the answer (1 3 2), hence the diagnosis "convenzione".
    const PermutationTask wrong{"(1 2)(2 3)", "(1 3 2)", {"1 1 2", "3 2 2"}};
    EXPECT_EQ(
        Dumped(PermutationVerdictJson(wrong, CheckPermutation(wrong, setting))),
        R"j({"compito":"(1 2)(2 3)","risposta":"(1 3 2)","esito":"sbagliata","note":[],)j"
        R"j("diagnosi":"convenzione","messaggio":"Risposta sbagliata: hai composto da sinistra a destra, ma )j"
        R"j(nel compito agisce per primo il fattore più a destra; il primo elemento con l'immagine sbagliata )j"
        R"j(è 1: la risposta lo manda in 3, il compito in 2","elemento":"1","immagine_data":"3",)j"
        R"j("immagine_attesa":"2","passaggi_elemento":"1 1   1 2   >  1 2","passi":[)j"
        R"j({"riga":1,"giusta":true,"passo":null,"fattore":null,"messaggio":"passaggi giusti"},)j"
        R"j({"riga":2,"giusta":false,"passo":2,"fattore":"(1 2)",)j"
        R"j("messaggio":"passo 2: il ciclo (1 2) manda 2 in 1, non in 2"}]})j");

    // (2 3 1) is the same permutation as (1 2 3), only begun at another element, so the answer
    // counts as correct with a note. Keys that concern a mistake stay present as null, and steps
    // not given become an empty array.
    const PermutationTask noted{"(1 2)(2 3)", "(2 3 1)", {}};
    EXPECT_EQ(
        Dumped(PermutationVerdictJson(noted, CheckPermutation(noted, setting))),
        R"j({"compito":"(1 2)(2 3)","risposta":"(2 3 1)","esito":"corretta_ma",)j"
        R"j("note":["il ciclo (2 3 1) non comincia dal suo elemento minore"],"diagnosi":null,)j"
        R"j("messaggio":"Risposta corretta, ma il ciclo (2 3 1) non comincia dal suo elemento minore; nella )j"
        R"j(forma dei libri: (1 2 3)","elemento":null,"immagine_data":null,"immagine_attesa":null,)j"
        R"j("passaggi_elemento":null,"passi":[]})j");
}

TEST(VerdictJsonTest, FaultsWithTheirPlace)
{
    const Setting setting;
    // Places are shown in characters counted from 1, not in bytes: in "1 → →" the second arrow is
    // character 5, though its byte offset is 6. The line is named only for a fault in the steps.
    const struct {
        PermutationTask task;
        std::string error;
    } cases[] = {
        {{"(1 2)·(è", "(1 2)", {}}, "Manca la parentesi tonda che chiude il ciclo (compito, carattere 7)"},
        {{"(1 2)", "(1 2)^2", {}},
         "La risposta va scritta in cicli, come (1 2 3)(4 5) (risposta, carattere 6)"},
        {{"(1 2)", "(1 2)", {"1 2", "1 → →"}},
         "Manca un valore prima della freccia (passaggi, riga 2, carattere 5)"},
    };
    for (const auto& c : cases) {
        const nlohmann::ordered_json json = PermutationVerdictJson(c.task, CheckPermutation(c.task, setting));
        // A fault leaves just the task, the answer and the error; outcome, notes and steps are
        // absent rather than null.
        EXPECT_EQ(Dumped(json),
                  nlohmann::ordered_json(
                      {{"compito", c.task.Task}, {"risposta", c.task.Answer}, {"errore", c.error}})
                      .dump());
    }
}

TEST(VerdictJsonTest, AnswerVerdicts)
{
    const Setting setting;
    // The given keys come first and the verdict's follow. The cycles have lengths 2 and 3: 5 is
    // their sum, while the order is their least common multiple, 6, so the mistake can be named.
    EXPECT_EQ(
        Dumped(AnswerVerdictJson({{"tipo", "ordine"}, {"compito", "(1 2)(3 4 5)"}, {"risposta", "5"}},
                                 CheckOrder("(1 2)(3 4 5)", "5", setting))),
        R"j({"tipo":"ordine","compito":"(1 2)(3 4 5)","risposta":"5","esito":"sbagliata","note":[],)j"
        R"j("diagnosi":"ordine_somma","messaggio":"Risposta sbagliata: hai sommato le lunghezze dei cicli: )j"
        R"j(l'ordine è il loro minimo comune multiplo"})j");
    // An answer that cannot be read as a number is a fault, not a wrong answer, so "errore" takes
    // the place of "esito".
    EXPECT_EQ(Dumped(AnswerVerdictJson({{"tipo", "ordine"}, {"compito", "(1 2)"}, {"risposta", "è 2"}},
                                       CheckOrder("(1 2)", "è 2", setting))),
              R"j({"tipo":"ordine","compito":"(1 2)","risposta":"è 2","errore":"L'ordine si scrive come un )j"
              R"j(intero positivo, per esempio 6 (risposta, carattere 1)"})j");
}

}  // namespace
