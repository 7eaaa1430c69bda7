/*
 * Writes one text's answer as captioned lines appended to the caller's string. The analysis runs
 * first because it fills shown, from which the status and main fields are then read; the details
 * come from the value it returns.
 */
#include "cli/text_output.h"

#include "presentation/details_fields.h"
#include "presentation/main_window_labels.h"
#include "presentation/text_lines.h"

using namespace presentation;

namespace cli {

Answered AppendTextAnalysis(std::string& out, std::string_view line, algebra::ResultCapture& shown,
                            bool details, const ReportOptions& options)
{
    const AnalysedText analysed = AnalyseText(line, shown, options);
    AppendFieldLines(out, main_window::Status.Caption, shown.Status);
    // A refused text ends after its status line, with an empty Answered that carries no warnings.
    if (!analysed.Details)
        return {};
    AppendFieldLines(out, main_window::Disjoint.Caption, shown.DisjointText);
    AppendFieldLines(out, main_window::Parity.Caption, shown.ParityText);
    AppendFieldLines(out, main_window::Order.Caption, shown.OrderText);
    AppendFieldLines(out, main_window::Steps.Caption, "");
    for (const std::string& steps : shown.Steps) {
        out += "  ";
        out += steps;
        out += '\n';
    }
    if (details)
        AppendFieldLines(out, details::ProductFields(*analysed.Details, options.Exponent, options.Degree));
    return {true, analysed.Details->Warnings};
}

}  // namespace cli
