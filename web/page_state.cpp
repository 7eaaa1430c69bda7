#include "web/page_state.h"
#include "algebra/product_reading.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "algebra/permutation_details.h"
#include "web/diagram_json.h"

using namespace analysis;
using namespace algebra;

namespace web {

namespace {

using Json = nlohmann::ordered_json;

std::string Dumped(const Json& object)
{
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every field's text, as the two windows show it after product was
// accepted.
Json Fields(const ResultCapture& shown, const PermutationDetails& details, std::int64_t exponent)
{
    const AlignedRows rows = TwoLineRows(details.TwoLineTop, details.TwoLineBottom);
    return {
        {"EditPermutazioneCicliDisgiunti", shown.DisjointText},
        {"EditParita", shown.ParityText},
        {"EditOrdine", shown.OrderText},
        {"forma_canonica", details.CanonicalText},
        {"inversa", details.InverseText},
        {"potenza", PowerText(details.Value, exponent)},
        {"tipo_ciclico", CycleTypeText(details.CycleType)},
        {"elementi_mossi", std::to_string(details.MovedCount)},
        {"elementi_fissi", JoinedText(details.FixedPoints)},
        {"trasposizioni", details.TranspositionsText},
        {"numero_trasposizioni", std::to_string(details.TranspositionCount)},
        {"due_righe", rows.Top.empty() ? std::string() : rows.Top + "\n" + rows.Bottom},
        {"inversioni", std::to_string(details.Inversions)},
        {"da_sinistra_a_destra", details.LeftToRightText},
        {"ordine_da_sinistra_a_destra", std::to_string(details.LeftToRightOrder)},
    };
}

}  // namespace

PageState::PageState()
{
    // The windows' texts before any keystroke are those of an empty text.
    shown_.Status = "Nessun errore";
    shown_.ParityText = ParityText(true);
    shown_.OrderText = "1";
}

std::string PageState::Analyse(const std::string& text, std::int64_t exponent)
{
    shown_.Input = text;
    std::optional<Product> product = RunAnalysis(shown_);
    Json object{{"stato", shown_.Status}, {"accettato", product.has_value()}};
    if (product)
        product_ = std::move(*product);
    if (product || !started_) {
        const PermutationDetails details = ComputeDetails(product_);
        value_ = details.Value;
        object["campi"] = Fields(shown_, details, exponent);
        object["passaggi"] = shown_.Steps;
    }
    started_ = true;
    return Dumped(object);
}

std::string PageState::Power(std::int64_t exponent) const
{
    return PowerText(value_, exponent);
}

std::string PageState::Drawing(double width, double height, const diagram::Colour& background,
                               const diagram::Colour& text) const
{
    return Dumped(DiagramJson(product_.Disjoint, {width, height}, background, text));
}

}  // namespace web
