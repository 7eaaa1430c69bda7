// The time of one run of the analysis on its own, with a view that does
// nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "analysis/analysis.h"
#include "bench/bench_inputs.h"
#include "bench/null_view.h"

namespace {

void Analyse(benchmark::State& state, const std::string& text)
{
    NullView view(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAnalysis(view));
}

BENCHMARK_CAPTURE(Analyse, two_transpositions, TwoTranspositionsInput());
BENCHMARK_CAPTURE(Analyse, largest_accepted, LargestAcceptedInput());
BENCHMARK_CAPTURE(Analyse, random_transpositions, RandomTranspositionsInput());
BENCHMARK_CAPTURE(Analyse, largest_refused_at_end, LargestRefusedInput());

}  // namespace

BENCHMARK_MAIN();
