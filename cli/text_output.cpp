#include "cli/text_output.h"

#include "algebra/permutation_details.h"

namespace {

// "Caption: value", or "Caption:" alone for an empty value, so that no line
// ends in a blank the field does not hold.
void AppendField(std::string& out, std::string_view caption, std::string_view value)
{
    out += caption;
    out += ':';
    if (!value.empty()) {
        out += ' ';
        out += value;
    }
    out += '\n';
}

void AppendIndented(std::string& out, std::string_view line)
{
    out += "  ";
    out += line;
    out += '\n';
}

void AppendDetails(std::string& out, const TProduct& product, std::int64_t exponent)
{
    const TPermutationDetails details = ComputeDetails(product);
    AppendField(out, "Forma canonica", details.CanonicalText);
    AppendField(out, "Inversa", details.InverseText);
    AppendField(out, "Esponente", std::to_string(exponent));
    AppendField(out, "Potenza", PowerText(product, exponent));
    AppendField(out, "Tipo ciclico", CycleTypeText(details.CycleType));
    AppendField(out, "Elementi mossi", std::to_string(details.MovedCount));
    AppendField(out, "Elementi fissi", JoinedText(details.FixedPoints));
    AppendField(out, "Trasposizioni", details.TranspositionsText);
    AppendField(out, "Numero di trasposizioni", std::to_string(details.TranspositionCount));
    const TTwoLineRows rows = TwoLineRows(details.TwoLineTop, details.TwoLineBottom);
    AppendField(out, "Notazione a due righe", "");
    AppendIndented(out, rows.Top);
    AppendIndented(out, rows.Bottom);
    AppendField(out, "Inversioni", std::to_string(details.Inversions));
    AppendField(out, "Da sinistra a destra", details.LeftToRightDisjointText);
    AppendField(out, "Ordine da sinistra a destra", std::to_string(details.LeftToRightOrder));
}

}  // namespace

void AppendTextReport(std::string& out, const ResultCapture& shown, const TProduct* product, bool details,
                      std::int64_t exponent)
{
    AppendField(out, "Stato", shown.Status);
    if (product == nullptr)
        return;
    AppendField(out, "Permutazione in cicli disgiunti", shown.DisjointText);
    AppendField(out, "Parità", shown.ParityText);
    AppendField(out, "Ordine", shown.OrderText);
    AppendField(out, "Passaggi", "");
    for (const std::string& line : shown.Steps)
        AppendIndented(out, line);
    if (details)
        AppendDetails(out, *product, exponent);
}
