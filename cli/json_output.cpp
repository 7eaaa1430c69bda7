#include "cli/json_output.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "algebra/permutation_details.h"

namespace {

// Keeps the keys in the order written, the order the manual lists them in.
using Json = nlohmann::ordered_json;

}  // namespace

void AppendJsonReport(std::string& out, const std::string& text, const ResultCapture& shown,
                      const TProduct* product, std::int64_t exponent)
{
    Json object;
    object["testo"] = text;
    object["stato"] = shown.Status;
    if (product != nullptr) {
        // The details are this function's own: their texts move into the
        // object instead of being copied.
        TPermutationDetails details = ComputeDetails(*product);
        object["cicli_disgiunti"] = shown.DisjointText;
        object["parita"] = shown.ParityText;
        object["ordine"] = product->Order;
        object["passaggi"] = shown.Steps;
        object["forma_canonica"] = std::move(details.CanonicalText);
        object["inversa"] = std::move(details.InverseText);
        object["potenza"] = {{"esponente", exponent}, {"cicli_disgiunti", PowerText(*product, exponent)}};
        object["tipo_ciclico"] = std::move(details.CycleType);
        object["elementi_mossi"] = details.MovedCount;
        object["elementi_fissi"] = std::move(details.FixedPoints);
        object["trasposizioni"] = {{"numero", details.TranspositionCount},
                                   {"prodotto", std::move(details.TranspositionsText)}};
        object["due_righe"] = {{"sopra", std::move(details.TwoLineTop)},
                               {"sotto", std::move(details.TwoLineBottom)}};
        object["inversioni"] = details.Inversions;
        object["da_sinistra_a_destra"] = {{"cicli_disgiunti", std::move(details.LeftToRightDisjointText)},
                                          {"ordine", details.LeftToRightOrder}};
    }
    out += object.dump(-1, ' ', false, Json::error_handler_t::replace);
    out += '\n';
}

bool AppendJsonAnalysis(std::string& out, const std::string& text, ResultCapture& shown,
                        std::int64_t exponent)
{
    shown.Input = text;
    const std::optional<TProduct> product = RunAnalysis(shown);
    AppendJsonReport(out, text, shown, product ? &*product : nullptr, exponent);
    return product.has_value();
}
