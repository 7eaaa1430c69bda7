#pragma once

#include <string>

#include "analysis/result_view.h"

// A result view that hands out one text and discards every result, for
// measuring the analysis alone.
class NullView : public analysis::ResultView {
public:
    explicit NullView(std::string input) : input_(std::move(input)) {}

    std::string GetSourceText() override { return input_; }
    void SetStatus(const std::string& text) override { Keep(text); }
    void SetDisjointText(const std::string& text) override { Keep(text); }
    void SetParityText(const std::string& text) override { Keep(text); }
    void SetOrderText(const std::string& text) override { Keep(text); }
    void ClearSteps() override {}
    void AddStepLine(const std::string& line) override { Keep(line); }

private:
    // Every result goes through here, so that none of it can be optimised
    // away.
    void Keep(const std::string& text) { sink_ = text.size(); }

    std::string input_;
    volatile std::size_t sink_ = 0;
};
