/*
 * Runs one line, its blanks first made plain, through the analysis, and computes the details only
 * if a product comes back.
 */
#include "cli/analysed_text.h"

#include "algebra/plain_blanks.h"

TAnalysedText AnalyseText(std::string_view line, ResultCapture& shown, const TReportOptions& options)
{
    TAnalysedText analysed{WithPlainBlanks(line), std::nullopt};
    // Set before the run, which is given nothing but shown.
    shown.Input = analysed.Text;
    if (const std::optional<TProduct> product = RunAnalysis(shown))
        analysed.Details = ComputeDetails(*product, options.Degree.value_or(0));
    return analysed;
}
