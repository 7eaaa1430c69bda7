#include <benchmark/benchmark.h>

#include <string>

#include "analysis/analysis.h"
#include "bench/largest_input.h"

// A view that hands out one text and discards every result.
namespace {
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

namespace {

void Analyse(benchmark::State& state, const std::string& text)
{
    Input = text;
    for (auto _ : state)
        RunAnalysis();
}

const std::string Largest = LargestAcceptedInput();

BENCHMARK_CAPTURE(Analyse, two_transpositions, std::string("(1 2)(2 3)"));
BENCHMARK_CAPTURE(Analyse, largest_accepted, Largest);
BENCHMARK_CAPTURE(Analyse, largest_refused_at_end, Largest.substr(0, Largest.size() - 1));

}  // namespace

BENCHMARK_MAIN();
