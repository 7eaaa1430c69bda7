/*
 * Implements the view that the tests use in place of a window, and the helpers of the AnalysisTest
 * fixture. Each operation logs itself in Calls before it touches its field, so a test can check
 * the order of calls as well as the final state. Run sends a text through the view to RunAnalysis,
 * while Read hands it straight to ParseSource.
 */
#include "tests/analysis/recording_view.h"

#include "analysis/source_reader.h"

using namespace analysis;

std::string TRecordingView::GetSourceText()
{
    Calls.push_back("GetSourceText");
    return Input;
}

void TRecordingView::SetStatus(const std::string& text)
{
    Calls.push_back("SetStatus: " + text);
    Status = text;
}

void TRecordingView::SetDisjointText(const std::string& text)
{
    Calls.push_back("SetDisjointText: " + text);
    DisjointText = text;
}

void TRecordingView::SetParityText(const std::string& text)
{
    Calls.push_back("SetParityText: " + text);
    ParityText = text;
}

void TRecordingView::SetOrderText(const std::string& text)
{
    Calls.push_back("SetOrderText: " + text);
    OrderText = text;
}

void TRecordingView::ClearSteps()
{
    Calls.push_back("ClearSteps");
    Steps.clear();
}

void TRecordingView::AddStepLine(const std::string& line)
{
    Calls.push_back("AddStepLine: " + line);
    Steps.push_back(line);
}

std::vector<std::vector<std::string>> GroupsOf(const TCycleList& list)
{
    std::vector<std::vector<std::string>> groups;
    // Cycles and items count from 1; an empty cycle still gives an empty group.
    for (std::int32_t k = 1; k <= list.Count; ++k) {
        std::vector<std::string>& group = groups.emplace_back();
        for (std::int32_t position = 1; position <= list.Cycle(k).Count; ++position)
            group.emplace_back(list.Cycle(k).Item(position).Text());
    }
    return groups;
}

std::optional<Product> AnalysisTest::Run(const std::string& text)
{
    View.Input = text;
    // Calls covers one run only, whereas the fields keep their values from the run before until
    // they are set anew.
    View.Calls.clear();
    return RunAnalysis(View);
}

bool AnalysisTest::Read(const std::string& text)
{
    // A test may read several texts into the same Source, so the list is emptied first.
    Source.Count = 0;
    return ParseSource(View, text, Source);
}
