#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"

// The result view of the test programs: it holds the input text, records
// every call of the seven operations in order, and keeps what a window's
// fields would show.
class TRecordingView : public analysis::ResultView {
public:
    std::string Input;
    std::vector<std::string> Calls;  // e.g. "SetStatus: Nessun errore"

    // The fields as the window starts.
    std::string Status = "Nessun errore";
    std::string DisjointText;
    std::string ParityText = "Pari";
    std::string OrderText = "1";
    std::vector<std::string> Steps;

    std::string GetSourceText() override;
    void SetStatus(const std::string& text) override;
    void SetDisjointText(const std::string& text) override;
    void SetParityText(const std::string& text) override;
    void SetOrderText(const std::string& text) override;
    void ClearSteps() override;
    void AddStepLine(const std::string& line) override;
};

// "(1 2)(2 3)" -> {{1, 2}, {2, 3}}: the cycles of a list, as written.
std::vector<std::vector<std::string>> GroupsOf(const analysis::TCycleList& list);

// Starts every test from a fresh view and empty tables, which the stages
// under test are handed as a run would hand them.
class AnalysisTest : public testing::Test {
protected:
    TRecordingView View;
    analysis::TCycleList Source{};
    analysis::TCycle Pool{};
    analysis::TCycleList Disjoint{};

    // Types text into the view's input and runs the analysis once.
    std::optional<analysis::Product> Run(const std::string& text);

    // Reads text into Source alone; the reader's verdict.
    bool Read(const std::string& text);

    std::vector<std::vector<std::string>> SourceGroups() const { return GroupsOf(Source); }
};
