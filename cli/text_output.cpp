#include "cli/text_output.h"

#include "algebra/permutation_details.h"

using namespace analysis;
using namespace algebra;

namespace cli {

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

void AppendDetails(std::string& out, const PermutationDetails& details, const ReportOptions& options)
{
    if (options.Degree)
        AppendField(out, "Grado n", std::to_string(*options.Degree));
    AppendField(out, "Forma canonica", details.CanonicalText);
    AppendField(out, "Inversa", details.InverseText);
    AppendField(out, "Esponente", std::to_string(options.Exponent));
    AppendField(out, "Potenza", PowerText(details.Value, options.Exponent));
    AppendField(out, "Tipo ciclico", CycleTypeText(details.CycleType));
    AppendField(out, "Elementi mossi", std::to_string(details.MovedCount));
    AppendField(out, "Elementi fissi", JoinedText(details.FixedPoints));
    AppendField(out, "Trasposizioni", details.TranspositionsText);
    AppendField(out, "Numero di trasposizioni", std::to_string(details.TranspositionCount));
    const AlignedRows rows = TwoLineRows(details.TwoLineTop, details.TwoLineBottom);
    AppendField(out, "Notazione a due righe", "");
    AppendIndented(out, rows.Top);
    AppendIndented(out, rows.Bottom);
    AppendField(out, "Inversioni", std::to_string(details.Inversions));
    AppendField(out, "Da sinistra a destra", details.LeftToRightText);
    AppendField(out, "Ordine da sinistra a destra", std::to_string(details.LeftToRightOrder));
}

}  // namespace

Answered AppendTextAnalysis(std::string& out, std::string_view line, ResultCapture& shown, bool details,
                            const ReportOptions& options)
{
    const AnalysedText analysed = AnalyseText(line, shown, options);
    AppendField(out, "Stato", shown.Status);
    if (!analysed.Details)
        return {};
    AppendField(out, "Permutazione in cicli disgiunti", shown.DisjointText);
    AppendField(out, "Parità", shown.ParityText);
    AppendField(out, "Ordine", shown.OrderText);
    AppendField(out, "Passaggi", "");
    for (const std::string& steps : shown.Steps)
        AppendIndented(out, steps);
    if (details)
        AppendDetails(out, *analysed.Details, options);
    return {true, analysed.Details->Warnings};
}

}  // namespace cli
