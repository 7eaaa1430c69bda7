#include "analysis/analysis.h"

#include <string>

#include "analysis/cycle_check.h"
#include "analysis/disjoint_builder.h"
#include "analysis/element_pool.h"
#include "analysis/messages.h"
#include "analysis/result_display.h"
#include "analysis/source_reader.h"

namespace analysis {

namespace {

// The stages in order, on the run's own tables. False when one of them
// refuses the text; its message is then the status's last.
bool Analyse(ResultView& view, Product& product)
{
    TCycleList& Source = product.Source;
    Source.Count = 0;
    view.SetStatus(std::string(Messages::NoError));
    const std::string text = view.GetSourceText();
    if (!ParseSource(view, text, Source))
        return false;  // the reader has written its message
    if (!CheckCycles(Source)) {
        view.SetStatus(std::string(Messages::InconsistentGroup));
        return false;
    }
    TCycle Pool;
    if (!CollectElements(Source, Pool)) {
        view.SetStatus(std::string(Messages::TooManyDistinct));
        return false;
    }
    view.ClearSteps();
    BuildDisjointCycles(view, Source, Pool, product.Disjoint);
    const ResultSummary summary = ShowResults(view, product.Disjoint);
    product.EvenParity = summary.EvenParity;
    product.Order = summary.Order;
    return true;
}

}  // namespace

std::optional<Product> RunAnalysis(ResultView& view)
{
    // Built in place in the caller's value: the tables are not copied.
    std::optional<Product> product(std::in_place);
    if (!Analyse(view, *product))
        product.reset();
    return product;
}

}  // namespace analysis
