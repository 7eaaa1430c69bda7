#pragma once

#include <string>
#include <vector>

#include "analysis/result_view.h"

namespace algebra {

// A result view that hands the analysis one input text and keeps what a
// window's fields would show afterwards: every run rewrites the status,
// and an accepted run also the steps lines and the three results, so that
// after a refused run the results are still the last accepted ones. Before
// any run every field is empty.
class ResultCapture : public analysis::ResultView {
public:
    ResultCapture() = default;
    explicit ResultCapture(std::string input) : Input(std::move(input)) {}

    // What the next run reads; change it between runs at will.
    std::string Input;

    std::string Status;
    std::string DisjointText;
    std::string ParityText;
    std::string OrderText;
    std::vector<std::string> Steps;  // one line per distinct element, in order

    std::string GetSourceText() override { return Input; }
    void SetStatus(const std::string& text) override { Status = text; }
    void SetDisjointText(const std::string& text) override { DisjointText = text; }
    void SetParityText(const std::string& text) override { ParityText = text; }
    void SetOrderText(const std::string& text) override { OrderText = text; }
    void ClearSteps() override { Steps.clear(); }
    void AddStepLine(const std::string& line) override { Steps.push_back(line); }
};

}  // namespace algebra
