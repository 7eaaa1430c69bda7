/*
 * Analyses one line of text: its copy with plain blanks goes into the reused view before
 * RunAnalysis runs, and details are computed only when that run returns a product.
 */
#include "presentation/analysed_text.h"
#include "algebra/product_reading.h"

#include "algebra/plain_blanks.h"

using namespace analysis;
using namespace algebra;

namespace presentation {

AnalysedText AnalyseText(std::string_view line, ResultCapture& shown, const ReportOptions& options)
{
    AnalysedText analysed{WithPlainBlanks(line), std::nullopt};
    shown.Input = analysed.Text;
    if (const std::optional<Product> product = RunAnalysis(shown))
        analysed.Details = ComputeDetails(*product, options.Degree.value_or(0));
    return analysed;
}

}  // namespace presentation
