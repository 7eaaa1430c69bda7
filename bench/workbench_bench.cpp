// The bench's speed: a 10,000-factor expression over 30 points, and the
// whole of an 8-row bench, as one keystroke evaluates it again.

#include <benchmark/benchmark.h>

#include "bench/workbench_inputs.h"

namespace {

void EvaluateLongExpression(benchmark::State& state)
{
    const TBench bench = LongExpressionBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateBench(bench));
}
BENCHMARK(EvaluateLongExpression)->Unit(benchmark::kMicrosecond);

void EvaluateEightRowBench(benchmark::State& state)
{
    const TBench bench = EightRowBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateBench(bench));
}
BENCHMARK(EvaluateEightRowBench)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
