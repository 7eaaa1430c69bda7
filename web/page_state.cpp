#include "web/page_state.h"
#include "algebra/product_reading.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"
#include "presentation/details_fields.h"
#include "presentation/main_window_labels.h"
#include "web/diagram_json.h"

using namespace analysis;
using namespace algebra;
using namespace presentation;

namespace web {

namespace {

using Json = nlohmann::ordered_json;

std::string Dumped(const Json& object)
{
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every field's text, as the two windows show it after product was
// accepted, by the page's element ids: the main window's controls' names
// and the details' keys.
Json Fields(const ResultCapture& shown, const PermutationDetails& computed, std::int64_t exponent)
{
    Json fields{
        {main_window::Disjoint.Key, shown.DisjointText},
        {main_window::Parity.Key, shown.ParityText},
        {main_window::Order.Key, shown.OrderText},
    };
    for (const Field& field : details::ProductFields(computed, exponent))
        if (field.Key != details::Exponent.Key)  // the page's own input
            fields[std::string(field.Key)] = field.Text;
    return fields;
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
        // What the main window's line Avviso says: a text may be accepted
        // and still not say what it seems to.
        object["avviso"] = details::WarningLine(details.Warnings);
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
