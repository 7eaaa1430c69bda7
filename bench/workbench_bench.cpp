// The bench's speed: a 10,000-factor expression over 30 points, and the
// whole of an 8-row bench, as one keystroke evaluates it again.

#include <benchmark/benchmark.h>

#include "bench/workbench_inputs.h"

using namespace workbench;

namespace {

void EvaluateLongExpression(benchmark::State& state)
{
    const Bench bench = LongExpressionBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateBench(bench));
}
BENCHMARK(EvaluateLongExpression)->Unit(benchmark::kMicrosecond);

void EvaluateEightRowBench(benchmark::State& state)
{
    const Bench bench = EightRowBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateBench(bench));
}
BENCHMARK(EvaluateEightRowBench)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
