#pragma once

#include <string>

namespace analysis {

// The result view: the only way the analysis reads the input and shows its
// results. The window implements it on its controls; the tests, the
// benchmarks and the fuzzer each bring their own. Texts are 8-bit
// characters (the window hands over UTF-8), compared byte by byte.
//
// Within one run the analysis calls SetStatus("Nessun errore") and
// GetSourceText, then either SetStatus once more with the refusal, or
// ClearSteps, AddStepLine once per distinct element, SetDisjointText,
// SetParityText and SetOrderText. No call starts another run.
class ResultView {
public:
    virtual ~ResultView() = default;
    virtual std::string GetSourceText() = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual void SetDisjointText(const std::string& text) = 0;
    virtual void SetParityText(const std::string& text) = 0;
    virtual void SetOrderText(const std::string& text) = 0;
    virtual void ClearSteps() = 0;
    virtual void AddStepLine(const std::string& line) = 0;
};

}  // namespace analysis
