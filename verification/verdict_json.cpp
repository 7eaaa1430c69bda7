#include "verification/verdict_json.h"

#include "presentation/fault_text.h"
#include "presentation/verification_fields.h"
#include "verification/catalogue.h"

namespace verification {

namespace {

using Json = nlohmann::ordered_json;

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

}  // namespace verification
