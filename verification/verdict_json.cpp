/*
 * Turns the outcome of a check into an ordered JSON object, written in the sequence its keys
 * should appear, since ordered_json keeps insertion order. Each builder echoes the inputs first,
 * then either stops at "errore" for a fault or goes on to the verdict. CheckVerdictJson is the
 * entry for bench checks: it looks at which outcome the variant holds and hands it to one of the
 * other two builders. No state is kept between calls.
 */
#include "verification/verdict_json.h"

#include "presentation/fault_text.h"
#include "presentation/verification_fields.h"
#include "verification/catalogue.h"
#include "workbench/bench_file.h"

namespace verification {

namespace {

using Json = nlohmann::ordered_json;

// An empty text becomes JSON null rather than "", so a reader can test for absence alone.
Json OrNull(const std::string& text)
{
    return text.empty() ? Json() : Json(text);
}

}  // namespace

Json PermutationVerdictJson(const PermutationTask& task, const base::Outcome<PermutationVerdict>& outcome)
{
    Json json;
    json["compito"] = task.Task;
    json["risposta"] = task.Answer;
    // A fault ends the object here: outcome is dereferenced only after this test, and none of the
    // verdict's keys appear beside "errore".
    if (!outcome) {
        json["errore"] = presentation::verification_texts::PermutationFaultText(task, outcome.Error());
        return json;
    }
    const PermutationVerdict& verdict = *outcome;
    json["esito"] = CodeOf(verdict.Verdict);
    Json notes = Json::array();
    for (const Note& note : verdict.Notes)
        notes.push_back(note.Message);
    json["note"] = std::move(notes);
    json["diagnosi"] = verdict.Diagnosis ? Json(CodeOf(*verdict.Diagnosis)) : Json();
    json["messaggio"] = verdict.Message;
    // The four keys below are written even when no element is wrong, as nulls, so a verdict's
    // object has the same keys whatever its result.
    const std::optional<WrongElement>& wrong = verdict.FirstWrong;
    json["elemento"] = wrong ? Json(wrong->Element) : Json();
    json["immagine_data"] = wrong ? Json(wrong->GivenImage) : Json();
    json["immagine_attesa"] = wrong ? Json(wrong->ExpectedImage) : Json();
    json["passaggi_elemento"] = wrong ? Json(wrong->Trace.Text) : Json();
    Json steps = Json::array();
    for (const StepCheck& step : verdict.Steps) {
        Json line;
        line["riga"] = step.Line;
        line["giusta"] = step.Right;
        line["passo"] = step.Right ? Json() : Json(step.Step);
        line["fattore"] = OrNull(step.Factor);
        line["messaggio"] = step.Message;
        steps.push_back(std::move(line));
    }
    json["passi"] = std::move(steps);
    return json;
}

Json AnswerVerdictJson(std::initializer_list<std::pair<std::string, Json>> inputs,
                       const base::Outcome<AnswerVerdict>& outcome)
{
    Json json;
    for (const auto& [key, value] : inputs)
        json[key] = value;
    if (!outcome) {
        const base::Fault& fault = outcome.Error();
        // The fault names its field by key, so the text to place it in is sought among the inputs:
        // a fault on "risposta" gets the answer's text. With no matching key, or a value that is
        // not a string, the text stays empty.
        std::string fieldText;
        for (const auto& [key, value] : inputs)
            if (key == fault.Field && value.is_string())
                fieldText = value.get<std::string>();
        json["errore"] = presentation::FaultText(fault, fieldText);
        return json;
    }
    const AnswerVerdict& verdict = *outcome;
    json["esito"] = CodeOf(verdict.Verdict);
    json["note"] = verdict.Notes;
    json["diagnosi"] = verdict.Mistake ? Json(CodeOf(*verdict.Mistake)) : Json();
    json["messaggio"] = verdict.Message;
    return json;
}

Json CheckVerdictJson(const workbench::BenchCheck& check, const CheckVerdict& verdict)
{
    // The type held by the variant decides here; check.Kind below only selects which input fields
    // to echo.
    if (const auto* permutation = std::get_if<base::Outcome<PermutationVerdict>>(&verdict))
        return PermutationVerdictJson(TaskOf(check), *permutation);
    const auto& answer = std::get<base::Outcome<AnswerVerdict>>(verdict);
    const std::string kind(workbench::CheckKindName(check.Kind));
    using Kind = workbench::CheckKind;
    switch (check.Kind) {
    case Kind::Conjugator:
        return AnswerVerdictJson({{"tipo", kind}, {"x", check.X}, {"y", check.Y}, {"risposta", check.Answer}},
                                 answer);
    case Kind::ProductEquation:
        return AnswerVerdictJson(
            {{"tipo", kind}, {"p", check.P}, {"r", check.R}, {"q", check.Q}, {"risposta", check.Answer}},
            answer);
    case Kind::Root:
        return AnswerVerdictJson({{"tipo", kind}, {"k", check.K}, {"q", check.Q}, {"risposta", check.Answer}},
                                 answer);
    // Kinds without fields of their own are described by task and answer alone.
    default:
        return AnswerVerdictJson({{"tipo", kind}, {"compito", check.Task}, {"risposta", check.Answer}},
                                 answer);
    }
}

}  // namespace verification
