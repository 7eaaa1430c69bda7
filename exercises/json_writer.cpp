/*
 * Turns a sheet into one JSON text, the options first and then each exercise with its data, answer
 * and working. WriteJson fills the arrays and objects, moves them into the final value and dumps
 * that once. The ordered Json type keeps keys as inserted, so the literals below fix the order of
 * the output.
 */
#include "exercises/json_writer.h"

#include <nlohmann/json.hpp>

namespace exercises {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Value& value)
{
    // The visitor is compiled once per alternative of Value, so a number stays a JSON number and a
    // list becomes an array.
    return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

std::string WriteJson(const Sheet& sheet)
{
    Json kinds = Json::array();
    for (const Kind kind : ChosenKinds(sheet.Options))
        kinds.push_back(KindName(kind));
    Json exercises = Json::array();
    for (const Exercise& exercise : sheet.Exercises) {
        Json data = Json::object();
        // A key met twice would keep its first place and take the later value.
        for (const Datum& datum : exercise.Data)
            data[datum.Key] = ToJson(datum.Value);
        exercises.push_back(Json{
            {"numero", exercise.Number},
            {"tipo", KindName(exercise.Kind)},
            {"testo", PlainText(exercise.Text)},
            {"dati", std::move(data)},
            {"risposta", ToJson(exercise.Answer)},
            {"svolgimento", PlainLines(exercise.Working)},
        });
    }
    const Json json = {
        {"seme", sheet.Options.Seed},
        {"opzioni",
         {
             {"esercizi", sheet.Options.Count},
             {"tipi", std::move(kinds)},
             {"grado", sheet.Options.Degree},
             {"livello", sheet.Options.Level},
             {"convenzione", ConventionName(sheet.Options.Convention)},
         }},
        {"esercizi", std::move(exercises)},
    };
    // dump leaves valid non-ASCII text unescaped and throws on invalid UTF-8.
    return json.dump(2) + "\n";
}

}  // namespace exercises
