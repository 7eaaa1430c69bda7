#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The result view of the test programs: it holds the input text, records
// every call of the seven operations in order, and keeps what a window's
// fields would show.
struct TRecordingView {
    std::string Input;
    std::vector<std::string> Calls;  // e.g. "SetStatus: Nessun errore"

    // The fields as the window starts.
    std::string Status = "Nessun errore";
    std::string DisjointText;
    std::string ParityText = "Pari";
    std::string OrderText = "1";
    std::vector<std::string> Steps;
};

extern TRecordingView View;

// Starts every test from a fresh view and empty tables.
class AnalysisTest : public testing::Test {
protected:
    void SetUp() override;

    // Types text into the view's input and runs the analysis once.
    void Run(const std::string& text);

    // Reads text into Source alone; the reader's verdict.
    bool Read(const std::string& text);
};

// "(1 2)(2 3)" -> the groups of Source, as written.
std::vector<std::vector<std::string>> SourceGroups();
