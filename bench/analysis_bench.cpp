#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis.h"

// A view that hands out one text and discards every result.
namespace
{
std::string Input;
}

std::string GetSourceText()
{
    return Input;
}
void SetStatus(const std::string& text)
{
    benchmark::DoNotOptimize(text.data());
}
void SetDisjointText(const std::string& text)
{
    benchmark::DoNotOptimize(text.data());
}
void SetParityText(const std::string& text)
{
    benchmark::DoNotOptimize(text.data());
}
void SetOrderText(const std::string& text)
{
    benchmark::DoNotOptimize(text.data());
}
void ClearSteps() {}
void AddStepLine(const std::string& line)
{
    benchmark::DoNotOptimize(line.data());
}

namespace
{

// 30 groups, each a 30-element cycle over the same 30 elements in its own
// shuffled order: the largest text the analysis accepts.
std::string LargestAccepted()
{
    std::mt19937 random(30);
    std::vector<std::string> elements;
    for (int i = 1; i <= 30; ++i)
        elements.push_back(std::to_string(i));
    std::string text;
    for (int group = 0; group < 30; ++group) {
        std::shuffle(elements.begin(), elements.end(), random);
        text += "(";
        for (int i = 0; i < 30; ++i)
            text += (i > 0 ? " " : "") + elements[i];
        text += ")";
    }
    return text;
}

void Analyse(benchmark::State& state, const std::string& text)
{
    Input = text;
    for (auto _ : state)
        RunAnalysis();
}

const std::string Largest = LargestAccepted();

BENCHMARK_CAPTURE(Analyse, two_transpositions, std::string("(1 2)(2 3)"));
BENCHMARK_CAPTURE(Analyse, largest_accepted, Largest);
BENCHMARK_CAPTURE(Analyse, largest_refused_at_end, Largest.substr(0, Largest.size() - 1));

}  // namespace

BENCHMARK_MAIN();
