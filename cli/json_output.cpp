#include "cli/json_output.h"

#include <nlohmann/json.hpp>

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
        const TPermutationDetails details = ComputeDetails(*product);
        object["cicli_disgiunti"] = shown.DisjointText;
        object["parita"] = shown.ParityText;
        object["ordine"] = product->Order;
        object["passaggi"] = shown.Steps;
        object["forma_canonica"] = details.CanonicalText;
        object["inversa"] = details.InverseText;
        object["potenza"] = {{"esponente", exponent}, {"cicli_disgiunti", PowerText(*product, exponent)}};
        object["tipo_ciclico"] = details.CycleType;
        object["elementi_mossi"] = details.MovedCount;
        object["elementi_fissi"] = details.FixedPoints;
        object["trasposizioni"] = {{"numero", details.TranspositionCount},
                                   {"prodotto", details.TranspositionsText}};
        object["due_righe"] = {{"sopra", details.TwoLineTop}, {"sotto", details.TwoLineBottom}};
        object["inversioni"] = details.Inversions;
        object["da_sinistra_a_destra"] = {{"cicli_disgiunti", details.LeftToRightDisjointText},
                                          {"ordine", details.LeftToRightOrder}};
    }
    out += object.dump(-1, ' ', false, Json::error_handler_t::replace);
    out += '\n';
}
