#include "cli/json_output.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "algebra/permutation_details.h"

namespace {

// Keeps the keys in the order written, the order the manual lists them in.
using Json = nlohmann::ordered_json;

}  // namespace

void AppendJsonReport(std::string& out, TAnalysedText analysed, const ResultCapture& shown,
                      const TReportOptions& options)
{
    Json object;
    object["testo"] = std::move(analysed.Text);
    object["stato"] = shown.Status;
    if (options.Degree)
        object["grado"] = *options.Degree;
    if (analysed.Details) {
        // The details are this function's own: their texts move into the
        // object instead of being copied.
        TPermutationDetails& details = *analysed.Details;
        object["cicli_disgiunti"] = shown.DisjointText;
        object["parita"] = shown.ParityText;
        object["ordine"] = details.Value.Order();
        object["passaggi"] = shown.Steps;
        object["forma_canonica"] = std::move(details.CanonicalText);
        object["inversa"] = std::move(details.InverseText);
        object["potenza"] = {{"esponente", options.Exponent},
                             {"cicli_disgiunti", PowerText(details.Value, options.Exponent)}};
        object["tipo_ciclico"] = std::move(details.CycleType);
        object["elementi_mossi"] = details.MovedCount;
        object["elementi_fissi"] = std::move(details.FixedPoints);
        object["trasposizioni"] = {{"numero", details.TranspositionCount},
                                   {"prodotto", std::move(details.TranspositionsText)}};
        object["due_righe"] = {{"sopra", std::move(details.TwoLineTop)},
                               {"sotto", std::move(details.TwoLineBottom)}};
        object["inversioni"] = details.Inversions;
        object["da_sinistra_a_destra"] = {{"cicli_disgiunti", std::move(details.LeftToRightText)},
                                          {"ordine", details.LeftToRightOrder}};
        object["avvisi"] = details.Warnings;
    }
    out += object.dump(-1, ' ', false, Json::error_handler_t::replace);
    out += '\n';
}

TAnswered AppendJsonAnalysis(std::string& out, std::string_view line, ResultCapture& shown,
                             const TReportOptions& options)
{
    TAnalysedText analysed = AnalyseText(line, shown, options);
    TAnswered answered{analysed.Details.has_value(), {}};
    if (analysed.Details)
        answered.Warnings = analysed.Details->Warnings;
    AppendJsonReport(out, std::move(analysed), shown, options);
    return answered;
}
