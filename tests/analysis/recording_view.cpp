#include "tests/analysis/recording_view.h"

#include "analysis/analysis.h"
#include "analysis/source_reader.h"

TRecordingView View;

std::string GetSourceText()
{
    View.Calls.push_back("GetSourceText");
    return View.Input;
}

void SetStatus(const std::string& text)
{
    View.Calls.push_back("SetStatus: " + text);
    View.Status = text;
}

void SetDisjointText(const std::string& text)
{
    View.Calls.push_back("SetDisjointText: " + text);
    View.DisjointText = text;
}

void SetParityText(const std::string& text)
{
    View.Calls.push_back("SetParityText: " + text);
    View.ParityText = text;
}

void SetOrderText(const std::string& text)
{
    View.Calls.push_back("SetOrderText: " + text);
    View.OrderText = text;
}

void ClearSteps()
{
    View.Calls.push_back("ClearSteps");
    View.Steps.clear();
}

void AddStepLine(const std::string& line)
{
    View.Calls.push_back("AddStepLine: " + line);
    View.Steps.push_back(line);
}

void AnalysisTest::SetUp()
{
    View = TRecordingView{};
    Source = TCycleList{};
    Pool = TCycle{};
    Disjoint = TCycleList{};
    EvenParity = false;
}

void AnalysisTest::Run(const std::string& text)
{
    View.Input = text;
    View.Calls.clear();
    RunAnalysis();
}

bool AnalysisTest::Read(const std::string& text)
{
    Source.Count = 0;
    return ParseSource(text);
}

std::vector<std::vector<std::string>> SourceGroups()
{
    std::vector<std::vector<std::string>> groups;
    for (std::int32_t k = 1; k <= Source.Count; ++k) {
        std::vector<std::string>& group = groups.emplace_back();
        for (std::int32_t position = 1; position <= Source.Cycle(k).Count; ++position)
            group.emplace_back(Source.Cycle(k).Item(position).Text());
    }
    return groups;
}
